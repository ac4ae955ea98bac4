/*
 * Sets up the CFOP register on TFormCadastroSimples and adds the rules a plain description cannot
 * express. ModeloCFOP replaces the key generation and checks the record before it is saved. The
 * form keeps the return-CFOP lookup in step with the code on screen, on each change of its text
 * and each refresh of the controls, so that a CFOP is not offered as its own return.
 */
#include "registers/products/fiscal/FormCFOP.h"

#include "framework/data/ExcecaoDataSet.h"
#include "framework/search/CriadorLookup.h"

#include <QLineEdit>

namespace {

// The code is typed: it is never drawn from a sequence, and 0 is no code. A CFOP is never its
// own return CFOP.
class ModeloCFOP : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;

    // Left empty on purpose: the code is whatever the user types, and a generated key would
    // overwrite it.
    void GerarChave() override {}
    void AntesGravar(TDataSet &ds) override
    {
        TCampo &codigo = ds.campo(QStringLiteral("cfopcod"));
        // Null, zero and negative codes are all refused, before the inherited checks run.
        if (codigo.nulo() || codigo.inteiro() <= 0)
            throw TExcecaoDataSet(QStringLiteral("É obrigatório o preenchimento do campo \"Código\""), &codigo);
        TCampo &devolucao = ds.campo(QStringLiteral("cfop_devolucao"));
        // The lookup already leaves out the current code, but the code can still be changed after
        // the return CFOP was chosen. With return CFOP 1202 filled in and the code then changed to
        // 1202, this is the check that stops the save. An empty return CFOP is allowed.
        if (!devolucao.nulo() && devolucao.inteiro() == codigo.inteiro())
            throw TExcecaoDataSet(QStringLiteral("Código \"") + devolucao.rotulo() + QStringLiteral("\" inexistente!"), &devolucao);
        ModeloCadastroSimples::AntesGravar(ds);
    }
};

} // namespace

// The description is a memo with its own read and write statements, keyed by cfopcod. In the
// deletion rules one bound key, :0, is compared with several columns, so a CFOP used in any of
// those places is kept. The last rule leaves out the record itself, so only another CFOP that
// names it as its return blocks the deletion.
TFormCFOP::TFormCFOP(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormCFOP",
           .legenda = "Manutenção de C.F.O.P.s - Códigos Fiscais de Operações",
           .titulo = "Cadastro de CFOP",
           .chaveMenu = "formcfop",
           .topicoAjuda = 29,
           .tabela = "cfop",
           .chaves = {"cfopcod"},
           .campoDescricao = "cfopdes",
           .textoEntidade = "o Código Fiscal de Operação",
           .sqlBusca = "select cfopcod,Cast(cfopdes as varchar(200)) from cfop where cfopdes like :0 order by cfopdes",
           .campoFocoBusca = "cfopcod",
           .tituloListagem = "Códigos Fiscais de Operações",
           .sqlListagem = "select cfopcod,cfopdes from cfop order by cfopdes",
           .dicaListagem = "Listagem de C.F.O.P.s",
           .entradas = {{.controle = "DBEditCodigo", .rotulo = "Código", .campo = "cfopcod", .tipo = TipoEntrada::Numero, .tamanho = 4,
                         .obrigatorio = true},
                        {.controle = "DBRadioGroupNatureza",
                         .rotulo = "Natureza",
                         .campo = "cfopnat",
                         .tipo = TipoEntrada::Opcoes,
                         .tamanho = 1,
                         .inicial = QStringLiteral("E"),
                         .opcoes = {{"Entrada", "E"}, {"Saída", "S"}}},
                        {.controle = "DBRadioGroupOrigem",
                         .rotulo = "Origem",
                         .campo = "cfoporig",
                         .tipo = TipoEntrada::Opcoes,
                         .tamanho = 1,
                         .inicial = QStringLiteral("E"),
                         .opcoes = {{"Estadual", "E"}, {"Interestadual", "I"}, {"Fora do País", "F"}}},
                        {.controle = "DBEditDevolucao",
                         .rotulo = "CFOP de Devolução",
                         .campo = "cfop_devolucao",
                         .tipo = TipoEntrada::Codigo,
                         .tamanho = 4,
                         .lookup = {.botao = "bbDevolucao",
                                    .dica = "Listagem de C.F.O.P.s",
                                    .descricoes = {"EditDevolucaoDes"},
                                    .sqlDescricao = "select Cast(cfopdes as varchar(200)) as Descrição from cfop where cfopcod = :0 and "
                                                    "(cfopcod <> :1)",
                                    .sqlLista = "select cfopcod as Código,Cast(cfopdes as varchar(200)) as Descrição from cfop where "
                                                "cast(cfopcod as varchar(10)) like :0 and cfopcod <> :1 order by cfopdes",
                                    .sqlExibicao = "select Cast(cfopdes as varchar(200)) from cfop where cfopcod = :0"}},
                        {.controle = "DBMemoDescricao",
                         .rotulo = "Descrição",
                         .campo = "cfopdes",
                         .tipo = TipoEntrada::Memo,
                         .sqlLeitura = "Select cfopdes from cfop where cfopcod = :0",
                         .sqlGravacao = "update cfop set cfopdes = :0 where cfopcod = :1"}},
           .recusasExclusao = {{"select gtcod from gt where gtcfopcod = :0 or gtncontribcfopcod = :0 or gtecfcfopcod = :0 or "
                                "gtcfopncontricms = :0 limit 1",
                                "Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Grupos de Tributações!"},
                               {"select opnfcod from opnf where opnfcfopcode = :0 or opnfcfopcodi = :0 or opnfcfopcodincontricms = :0 limit 1",
                                "Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Operações da Nota Fiscal!"},
                               {"select cfopcod from cfop where cfop_devolucao = :0 and cfopcod <> :0 limit 1",
                                "Exclusão Rejeitada. C.F.O.P. está sendo utilizado como C.F.O.P. de Devolução!"}},
           .unicidades = {{"cfopcod", "select cfopcod from cfop where cfopcod = :0", "Código Fiscal de Operação já cadastrado."}}},
          pai)
{
    // Puts ModeloCFOP in the place of the standard model; without it the rules on the typed code
    // and on the return CFOP would not run.
    DefinirModeloCadastro<ModeloCFOP>();
    // Pads the code to four digits on display only: 12 is shown as 0012 and remains the number 12.
    QueryCadastro.definirCampo(QStringLiteral("cfopcod")).definirFormatoExibicao(QStringLiteral("0000"));
    // Follows the text while it is typed, so the lookup excludes the code on screen and not the
    // one last stored.
    if (auto *codigo = qobject_cast<QLineEdit *>(controle(QStringLiteral("DBEditCodigo"))))
        connect(codigo, &QLineEdit::textChanged, this, [this] { ajustarListaDevolucao(); });
}

// The return-CFOP lookup leaves out the CFOP being edited (its code bound, never written in).
void TFormCFOP::ajustarListaDevolucao()
{
    // Returns quietly when the return-CFOP field or its lookup does not exist, as
    // atualizarControles may ask before they do.
    const TCampoCodigo *devolucao = campoCodigo(QStringLiteral("cfop_devolucao"));
    if (!devolucao || !devolucao->lookup) return;
    const auto *codigo = qobject_cast<QLineEdit *>(controle(QStringLiteral("DBEditCodigo")));
    // This value fills :1 in the lookup's queries, after the searched text or code in :0. Empty or
    // non-numeric text converts to 0, which excludes nothing because no CFOP is saved with code 0;
    // with 5102 typed, 5102 is left out of the list.
    devolucao->lookup->ParametrosAdicionais = {codigo ? codigo->text().trimmed().toInt() : 0};
}

void TFormCFOP::atualizarControles()
{
    // The inherited refresh comes first, so that the code is read from controls already brought up
    // to date.
    TFormCadastroSimples::atualizarControles();
    ajustarListaDevolucao();
}
