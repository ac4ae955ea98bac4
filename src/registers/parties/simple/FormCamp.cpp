/*
 * Declares the campaign register and gives it a model that stamps new campaigns. The constructor
 * hands the declaration to the generic window, then puts ModeloCamp in place of the generic model.
 * The two stamped columns have no input row; .colunas brings them into the record's SELECT, so
 * AntesGravar finds them as fields.
 */
#include "registers/parties/simple/FormCamp.h"

#include "framework/db/AcessoServidor.h"
#include "framework/session/Sessao.h"

namespace {

// A new campaign records the server's time and the employee of the logged user.
class ModeloCamp : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;

    void AntesGravar(TDataSet &ds) override
    {
        // The base's step is needed for edits too, so it comes before the state test.
        ModeloCadastroSimples::AntesGravar(ds);
        // Changing a stored campaign keeps its first time and employee.
        if (ds.estado() != EstadoDataSet::Insercao) return;
        ds.campo(QStringLiteral("campdlanc")).definirValor(DataHoraServidor());
        ds.campo(QStringLiteral("campfunparcod")).definirValor(ParceiroUsuarioLogado);
    }
};

} // namespace

// The SELECTs are written out because the default ones would lack campsigla.
TFormCamp::TFormCamp(QWidget *pai)
    : TFormCadastroSimples({.objeto = "FormCamp",
                            .legenda = "Manutenção de Campanhas",
                            .titulo = "CAMPANHAS",
                            .chaveMenu = "formcamp",
                            .topicoAjuda = 63,
                            .tabela = "camp",
                            .chaves = {"campcod"},
                            .campoDescricao = "campdes",
                            .textoEntidade = "a Campanha",
                            .sqlBusca = "select campcod,campdes,campsigla from camp where campdes like :0 order by campdes",
                            .tituloListagem = "Campanhas",
                            .sqlListagem = "select campcod,campdes,campsigla from camp order by campdes",
                            .dicaListagem = "Listagem de Caixas",
                            .colunas = {"campdlanc", "campfunparcod"},
                            .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "campdes", .tamanho = 40, .obrigatorio = true},
                                         {.controle = "DBEditSigla", .rotulo = "Sigla", .campo = "campsigla", .tamanho = 1, .obrigatorio = true},
                                         {.controle = "DBEditDIni", .rotulo = "Data Início", .campo = "campdini", .tipo = TipoEntrada::Data},
                                         {.controle = "DBEditDFim", .rotulo = "Data Fim", .campo = "campdfim", .tipo = TipoEntrada::Data}}},
                           pai)
{
    // The base constructor has already put the generic model in. This call also repoints
    // m_modeloSimples, so the window's save and delete checks use ModeloCamp.
    DefinirModeloCadastro<ModeloCamp>();
}
