/*
 * Describes the NCM register as a set of values for the simple-register base form and adds two
 * rules of its own. ModeloNCM checks the number's length on saving, and tbAlterarClick keeps a
 * used record from being opened for editing by asking the model the same question that guards
 * deletion.
 */
#include "registers/products/fiscal/FormNCM.h"

#include "framework/data/ExcecaoDataSet.h"
#include "framework/forms/Mensagem.h"

namespace {

class ModeloNCM : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;

    // a number already stored first, then its length
    void AntesGravar(TDataSet &ds) override
    {
        ModeloCadastroSimples::AntesGravar(ds);
        TCampo &numero = ds.campo(QStringLiteral("ncmnum"));
        // The entry accepts 10 characters, so the length is checked here: 0101.21.00, with its
        // dots, has 10 and is refused. Spaces at the ends are not counted, and the exception
        // carries the field it concerns.
        if (numero.texto().trimmed().size() != 8) throw TExcecaoDataSet(QStringLiteral("O código deve possuir 8 dígitos."), &numero);
    }
};

} // namespace

TFormNCM::TFormNCM(QWidget *pai)
    : TFormCadastroSimples({.objeto = "FormNCM",
                            .legenda = "Manutenção de NCM",
                            .titulo = "NCM [V13.06.25.1]",
                            .chaveMenu = "formncm",
                            .topicoAjuda = 68,
                            .tabela = "ncm",
                            .chaves = {"ncmcod"},
                            .sequencia = "ncm_codigo_seq",
                            .campoDescricao = "ncmdes",
                            .textoEntidade = "NCM",
                            .sqlBusca = "select ncmcod,ncmnum,ncmdes from ncm where ncmdes like :0 order by ncmdes",
                            .tituloListagem = "NCM",
                            .sqlListagem = "select ncmnum,ncmdes from ncm order by ncmdes",
                            .dicaListagem = "Listagem de NCM",
                            .entradas = {{.controle = "DBEditNumero", .rotulo = "NCM", .campo = "ncmnum", .tamanho = 10, .obrigatorio = true},
                                         {.controle = "DBEditDescricao", .rotulo = "Descrição", .campo = "ncmdes", .tamanho = 150,
                                          .obrigatorio = true}},
                            .recusasExclusao = {{"select procod from pro where proncm = (select ncmnum from ncm where ncmcod = :0) limit 1",
                                                 "Exclusão Rejeitada. NCM está sendo utilizado em Produto!"}},
                            .unicidades = {{"ncmnum", "select ncmcod from ncm where ncmnum = :0", "NCM %1 já cadastrado."}}},
                           pai)
{
    // Without this call the length check in ModeloNCM would not run.
    DefinirModeloCadastro<ModeloNCM>();
}

// An NCM a product uses keeps its number and description.
void TFormNCM::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // With no record, or one already in edit, the question is skipped and the base class decides.
    // RecusaExclusao gives an empty text when nothing stands in the way; otherwise its message is
    // shown and the edit does not start.
    if (QueryCadastro.ativo() && !QueryCadastro.vazio() && !QueryCadastro.editando()) {
        const QString recusa = modeloCadastro()->RecusaExclusao();
        if (!recusa.isEmpty()) {
            MostrarMensagem(recusa, tmInformacao);
            return;
        }
    }
    TFormCadastroSimples::tbAlterarClick();
}
