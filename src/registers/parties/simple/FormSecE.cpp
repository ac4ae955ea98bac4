/*
 * Runs the screen of company sections, whose key is the department code plus a number counted
 * within that department. ModeloSecE moves the focus to the department on a new record and later
 * derives the number from it, so the department must be filled in before GerarChave runs. The rest
 * is description handed to TFormCadastroSimples.
 */
#include "registers/parties/simple/FormSecE.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/session/Sessao.h"

namespace {

// A new section takes the next number of its department; the department is typed first.
class ModeloSecE : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;

    // The base prepares the record first; the focus then goes to the control bound to secedepecod,
    // because the section number depends on it.
    void AoNovoRegistro(TDataSet &ds) override
    {
        ModeloCadastroSimples::AoNovoRegistro(ds);
        FocarCampoNovoRegistro(ds.campo(QStringLiteral("secedepecod")).controle());
    }
    void GerarChave() override
    {
        // Only a record being inserted gets a number; an existing section keeps its key.
        if (!DataSet || DataSet->estado() != EstadoDataSet::Insercao) return;
        TCampo &codigo = DataSet->campo(QStringLiteral("sececod"));
        // A code that is already set and not zero is kept, so a second call does not number the
        // record again.
        if (!codigo.nulo() && codigo.inteiro() != 0) return;
        // With sections 1, 2 and 5 in the department, CodigoGerado becomes 5 and the new section
        // 6; gaps are not filled. For a department without sections max yields NULL, which must
        // count as 0 for numbering to start at 1.
        CodigoGerado = ValorInteiro(SelecionarValor(QStringLiteral("select max(sececod) from sece where secedepecod=:0"),
                                                    DataSet->campo(QStringLiteral("secedepecod")).valor()));
        codigo.definirValor(CodigoGerado + 1);
    }
};

} // namespace

// The refusal query takes the department as :0 and the section as :1, the order of the columns in
// chaves; keep the two in step. Both are needed, as section numbers repeat between departments.
TFormSecE::TFormSecE(QWidget *pai)
    : TFormCadastroSimples({.objeto = "FormSecE",
                            .legenda = "Manutenção de Seções de Empresas",
                            .titulo = "SEÇÕES DA EMPRESA",
                            .chaveMenu = "formsece",
                            .topicoAjuda = 26,
                            .tabela = "sece",
                            .chaves = {"secedepecod", "sececod"},
                            .campoDescricao = "secedes",
                            .textoEntidade = "a Seção da Empresa",
                            .sqlBusca = "select secedepecod,sececod,secedes from sece where secedes like :0 order by secedes",
                            .limitarBusca = false,
                            .tituloListagem = "Seções da Empresa",
                            .sqlListagem = "select sececod,secedes from sece order by secedes",
                            .dicaListagem = "Listagem de Seções da Empresa",
                            .entradas = {{.controle = "DBEdit2",
                                          .rotulo = "Departamento",
                                          .campo = "secedepecod",
                                          .tipo = TipoEntrada::Codigo,
                                          .tamanho = 4,
                                          .obrigatorio = true,
                                          .rotuloCampo = "Dep.",
                                          .lookup = {.botao = "bbDepE",
                                                     .dica = "Listagem de Departamentos da Empresa",
                                                     .descricoes = {"EditDepEDes"},
                                                     .sqlDescricao = "select depedes from depe where depecod = :0",
                                                     .sqlLista = "select depecod,depedes from depe where depedes like :0 order by depedes"}},
                                         {.controle = "DBEdit1", .rotulo = "Descrição", .campo = "secedes", .tamanho = 40, .obrigatorio = true}},
                            .recusasExclusao = {{"select funsececod from fun where funsecedepecod= :0 and funsececod= :1 limit 1",
                                                 "Exclusão Rejeitada. Seção da Empresa está sendo utilizada em Funcionários!"}}},
                           pai)
{
    // Without this call the numbering and focus rules of ModeloSecE would not apply to the form.
    DefinirModeloCadastro<ModeloSecE>();
}
