/*
 * Defines two registers, the management accounts and the account groups they belong to, almost
 * wholly as data: each definition function returns the table, key, queries, inputs and delete
 * refusals, and the form's constructor hands that to TFormCadastroSimples. The two are tied by
 * conta_gc_id, which an account must fill and which blocks the deletion of a group still in use.
 * The accounts form adds behaviour of its own: an extra print button, a listing drawn by
 * ImprimirPlanoContas, and a guard on changing one reserved account. The groups form adds nothing
 * to its definition.
 */
#include "finance/titles/registers/FormConta.h"

#include "finance/titles/registers/ListagensFinanceiras.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/forms/Mensagem.h"

#include <QToolBar>
#include <QToolButton>

namespace {
// Builds one check box entry of the accounts register. The inicial argument is dereferenced to see
// whether it is empty, so pass "" for no initial value, never a null pointer.
TEntradaCadastro marcacaoConta(const char *controle, const char *rotulo, const char *campo, const char *inicial)
{
    // Only the label goes through fromUtf8, because labels carry accents; control names, columns
    // and stored values are plain ASCII. With inicial "S" the entry starts as the text S, while
    // CheckDre passes "" and gets an invalid QVariant, which is not the same as an empty string.
    return {.controle = QString::fromLatin1(controle),
            .rotulo = QString::fromUtf8(rotulo),
            .campo = QString::fromLatin1(campo),
            .tipo = TipoEntrada::Marcacao,
            .tamanho = 1,
            .inicial = *inicial ? QVariant(QString::fromLatin1(inicial)) : QVariant()};
}

// Turns pairs of screen text and stored value, in that order, into the options of an entry. The
// strings are copied into QStrings, so the temporary list of the call may end with it.
QList<TOpcaoEntrada> opcoesConta(std::initializer_list<std::pair<const char *, const char *>> pares)
{
    // The list starts with a blank option, so a column with no value has an option to match and
    // the user can go back to none. {{"Fixas", "F"}, {"Variáveis", "V"}} therefore gives three
    // options: blank, Fixas and Variáveis. RadioStatus writes its two options out directly and so
    // has no blank one.
    QList<TOpcaoEntrada> r{{QString(), QString()}};
    // The order given by the caller is kept. The second half of the pair is what the column holds,
    // so a label may be reworded freely, but changing a value orphans the rows already saved with
    // it.
    for (const auto &[texto, valor] : pares) r.append({QString::fromUtf8(texto), QString::fromLatin1(valor)});
    return r;
}
} // namespace

// Describes the accounts register. The control names and aliases used here are also keys
// elsewhere: the constructor of TFormConta looks up a button named after bbGrupo_Conta, and
// campoStatusBusca must match the alias "status" in sqlBusca. In that search R and E show as
// Credito and any other type, or none, as Debito: an account VENDAS of type R reads "VENDAS -
// Credito". The filter still tests the bare description, because a where clause sees the column
// and not the alias, while "order by 2" sorts by the composed text.
TDefinicaoCadastro DefinicaoContas()
{
    // Not a sequence, despite its name: this query fetches the description of a group from its id,
    // to show beside the code typed in DBEdit2.
    const QString seqGrupo = QStringLiteral("select gc_descricao from grupo_conta where gc_id = :0");
    // Designated initializers must follow the order in which the fields are declared, so a new one
    // has to go in its declared place or the code won't compile. The left joins in the queries
    // keep accounts without a group in the results. In recusasExclusao each query takes the
    // account's key as :0 and is paired with the message for the case where it finds a row; the
    // first recognises the reserved account by its description, the others look for one row that
    // uses the account.
    return {
        .objeto = QStringLiteral("FormConta"),
        .legenda = QStringLiteral("Manutenção de Contas Gerênciais"),
        .titulo = QStringLiteral("CONTAS GERÊNCIAIS"),
        .chaveMenu = QStringLiteral("formconta"),
        .topicoAjuda = 99,
        .tabela = QStringLiteral("conta"),
        .chaves = {QStringLiteral("conta_id")},
        .sequencia = QStringLiteral("seq_conta"),
        .campoDescricao = QStringLiteral("conta_descricao"),
        .textoEntidade = QStringLiteral("A Conta"),
        .sqlBusca = QStringLiteral("select conta_id, cast(conta_descricao || ' - ' || case when conta_tipo in ('R', 'E') then 'Credito' else 'Debito' end "
                                   "as varchar(120)) as conta_descricao, case when conta_tipo_conta = 'F' then 'Fixas' else 'Variáveis' end as tipo, "
                                   "conta_status as status, conta_codigo, gc_descricao, gc_codigo from conta left join grupo_conta on gc_id = conta_gc_id "
                                   "where conta_descricao like :0 order by 2"),
        .tituloListagem = QStringLiteral("Contas Gerênciais"),
        .sqlListagem = QStringLiteral("select conta_id, conta_codigo, conta_descricao, gc_descricao from conta left join grupo_conta on gc_id = conta_gc_id "
                                      "order by gc_codigo, conta_codigo, conta_descricao"),
        .entradas = {{.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("conta_descricao"),
                      .tamanho = 60, .obrigatorio = true},
                     {.controle = QStringLiteral("DBEdit3"), .rotulo = QStringLiteral("Codigo"), .campo = QStringLiteral("conta_codigo"),
                      .tamanho = 10, .obrigatorio = true},
                     {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Grupo de Contas"), .campo = QStringLiteral("conta_gc_id"),
                      .tipo = TipoEntrada::Codigo, .tamanho = 9, .obrigatorio = true,
                      .lookup = {.botao = QStringLiteral("bbGrupo_Conta"), .dica = QStringLiteral("Listagem de Grupos de Contas"),
                                 .descricoes = {QStringLiteral("EditGrupo_ContaDes")},
                                 .sqlDescricao = seqGrupo,
                                 .sqlLista = QStringLiteral("select gc_id as ID,gc_descricao as Descricao,gc_codigo as Codigo from grupo_conta "
                                                            "where gc_descricao like :0 order by gc_descricao"),
                                 // "+": the account group register
                                 .chaveMais = QStringLiteral("formgrupo_conta")}},
                     {.controle = QStringLiteral("RadioFinalidade"), .rotulo = QStringLiteral("Finalidade"), .campo = QStringLiteral("conta_tipo"),
                      .tipo = TipoEntrada::Opcoes, .tamanho = 1,
                      .opcoes = opcoesConta({{"Receita", "R"}, {"Despesa", "D"}, {"Custo", "C"}, {"Investimento", "I"},
                                             {"Movimentação de Crédito", "E"}, {"Movimentação de Débito", "S"}, {"Patrimônio", "P"}})},
                     {.controle = QStringLiteral("RadioTipoConta"), .rotulo = QStringLiteral("Tipo Conta"), .campo = QStringLiteral("conta_tipo_conta"),
                      .tipo = TipoEntrada::Opcoes, .tamanho = 1, .obrigatorio = true, .opcoes = opcoesConta({{"Fixas", "F"}, {"Variáveis", "V"}})},
                     {.controle = QStringLiteral("RadioStatus"), .rotulo = QStringLiteral("Status"), .campo = QStringLiteral("conta_status"),
                      .tipo = TipoEntrada::Opcoes, .tamanho = 1, .inicial = QStringLiteral("A"),
                      .opcoes = {{QStringLiteral("Ativo"), QStringLiteral("A")}, {QStringLiteral("Inativo"), QStringLiteral("I")}}},
                     {.controle = QStringLiteral("DBEdit4"), .rotulo = QStringLiteral("Conta Contábil"), .campo = QStringLiteral("conta_conta_contabil"),
                      .tamanho = 50},
                     {.controle = QStringLiteral("DBEdit5"), .rotulo = QStringLiteral("Vl Orçado Mês"), .campo = QStringLiteral("conta_orcado_mes"),
                      .tipo = TipoEntrada::Decimal, .tamanho = 15},
                     marcacaoConta("CheckOpnf", "Mostra na Tela OPNF", "conta_showtela_opnf", "S"),
                     marcacaoConta("CheckCpr", "Mostra na Tela Lançamento de Contas", "conta_showtela_cpr", "S"),
                     marcacaoConta("CheckCxmv", "Mostra na Tela movimentação de Caixa", "conta_showtela_cxmv", "S"),
                     marcacaoConta("CheckEstorno", "Mostra na Tela de Estornos", "conta_showtela_estorno", "S"),
                     marcacaoConta("CheckAntecipacao", "Mostra na Tela Antecipação", "conta_showtela_antecipacao", "S"),
                     marcacaoConta("CheckRenegociacao", "Mostra na Tela Renegociação", "conta_showtela_renegociacao", "S"),
                     marcacaoConta("CheckFluxoCaixa", "Mostrar fluxo de caixa", "contaapresentafluxocaixa", "S"),
                     marcacaoConta("CheckDre", "Mostra na DRE", "contamostradre", ""),
                     {.controle = QStringLiteral("RadioClassif"), .rotulo = QStringLiteral("Classificação"), .campo = QStringLiteral("contaclassif"),
                      .tipo = TipoEntrada::Opcoes, .tamanho = 40,
                      .opcoes = opcoesConta({{"Receita (venda de produto e/ou serviço)", "RECEITA"},
                                             {"Receita Financeira (ex.: juros por concessão de empréstimo)", "RECEITA_FINANCEIRA"},
                                             {"Empréstimo (ex.: receita por aquisição de empréstimo junto a instituição financeira)", "EMPRESTIMO"},
                                             {"Custo (ex.: pagamento de fornecedores por compra de produto pra revenda)", "CUSTO"},
                                             {"Imposto sobre Venda (ex.: ICMS, PIS e COFINS)", "IMPOSTO_VENDA"},
                                             {"Despesa de Venda (ex.: comissão e acordo comercial)", "DESPESA_VENDA"},
                                             {"Despesa Fixa Salário", "FUNCIONARIO"},
                                             {"Despesa Fixa (ex.: água, fone e etc)", "DESPESA_FIXA"},
                                             {"Despesa Eventual (ex.: despesa fixa não prevista)", "DESPESA_EVENTUAL"},
                                             {"Despesa Financeira (ex.: pagamento de juros referente a empréstimo)", "DESPESA_FINANCEIRA"},
                                             {"Aquisição de Imobilizado", "IMOBILIZADO"},
                                             {"Aquisição de Veículo", "VEICULO"},
                                             {"Amortização (ex.: pagamento de empréstimo)", "AMORTIZACAO"},
                                             {"IRPJ e CSLL", "IRPJ_CSLL"},
                                             {"IPI e ST de Venda", "IPI_ST"},
                                             {"Investimento", "INVESTIMENTO"},
                                             {"Movimento (transferência entre caixas)", "MOVIMENTO"}})},
                     {.controle = QStringLiteral("RadioNatureza"), .rotulo = QStringLiteral("Natureza"), .campo = QStringLiteral("contanatureza"),
                      .tipo = TipoEntrada::Opcoes, .tamanho = 10, .opcoes = opcoesConta({{"Débito", "DEBITO"}, {"Crédito", "CREDITO"}})},
                     {.controle = QStringLiteral("DBEdit6"), .rotulo = QStringLiteral("Conta do Balanço Gerencial"),
                      .campo = QStringLiteral("conta_contabalgerenccod"), .tipo = TipoEntrada::Codigo, .tamanho = 9,
                      .lookup = {.botao = QStringLiteral("bbContaBalGerenc"), .dica = QStringLiteral("Listagem de Contas do Balanço Gerencial"),
                                 .descricoes = {QStringLiteral("EditContaBalGerencDes")},
                                 .sqlDescricao = QStringLiteral("select contabalgerencdescricao from contabalgerenc where contabalgerenccod = :0"),
                                 .sqlLista = QStringLiteral("select contabalgerenccod,contabalgerencdescricao as Descricao from contabalgerenc "
                                                            "where contabalgerencdescricao like :0 order by contabalgerencdescricao")}}},
        .recusasExclusao = {{QStringLiteral("select conta_id from conta where conta_id = :0 and conta_descricao = 'ESTORNO BAIXA'"),
                             QStringLiteral("Essa conta não pode ser excluida")},
                            {QStringLiteral("select tbon_conta_id from tbon where tbon_conta_id =:0 limit 1"),
                             QStringLiteral("Exclusão Rejeitada. Esta Conta está sendo utilizada em Tipos de Bônus!")},
                            {QStringLiteral("select opnf_conta_id from opnf where opnf_conta_id =:0 limit 1"),
                             QStringLiteral("Exclusão Rejeitada. Esta Conta está sendo utilizada em Operações da Nota Fiscal!")},
                            {QStringLiteral("select cprcod from cpr where cpr_conta_id =:0 limit 1"),
                             QStringLiteral("Exclusão Rejeitada. Esta Conta está sendo utilizada em Contas!")},
                            {QStringLiteral("select cxmvcod from cxmv where cxmv_conta_id =:0 limit 1"),
                             QStringLiteral("Exclusão Rejeitada. Esta Conta está sendo utilizada em Movimentos!")}},
        // the inactive accounts in red in the search
        .campoStatusBusca = QStringLiteral("status")};
}

// Describes the account groups register. Its chaveMenu is the same text as chaveMais in the group
// entry of DefinicaoContas, which is how the "+" there names this register, so the two must change
// together.
TDefinicaoCadastro DefinicaoGruposConta()
{
    // Only the description is mandatory; a group may be saved without a code, although the
    // accounts listing sorts by gc_codigo first. The delete refusal needs just one linked account
    // to apply, hence the limit 1.
    return {.objeto = QStringLiteral("FormGrupo_Conta"),
            .legenda = QStringLiteral("Manutenção de Grupo de Contas"),
            .titulo = QStringLiteral("GRUPO DE CONTAS [v25.07.22.01]"),
            .chaveMenu = QStringLiteral("formgrupo_conta"),
            .tabela = QStringLiteral("grupo_conta"),
            .chaves = {QStringLiteral("gc_id")},
            .sequencia = QStringLiteral("seq_gc"),
            .campoDescricao = QStringLiteral("gc_descricao"),
            .textoEntidade = QStringLiteral("o Grupo de Conta"),
            .sqlBusca = QStringLiteral("select gc_id , gc_descricao ,gc_codigo  from grupo_conta where gc_descricao like :0 order by gc_descricao"),
            .tituloListagem = QStringLiteral("Grupo de Contas"),
            .sqlListagem = QStringLiteral("select gc_id ,gc_descricao ,gc_codigo  from grupo_conta order by gc_descricao"),
            .entradas = {{.controle = QStringLiteral("DBEditDescricao"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("gc_descricao"),
                          .tamanho = 60, .obrigatorio = true},
                         {.controle = QStringLiteral("DBEditCodigo"), .rotulo = QStringLiteral("Código"), .campo = QStringLiteral("gc_codigo"),
                          .tamanho = 10}},
            .recusasExclusao = {{QStringLiteral("select conta_id from conta join grupo_conta on conta_gc_id = gc_id and gc_id =:0 limit 1"),
                                 QStringLiteral("Exclusão rejeitada: este grupo possui contas vinculadas!")}}};
}

// The base constructor has to run first, since the body works on the toolbar and inputs it creates
// from the definition. The "+" button is renamed only if it is found, so from here on it must be
// looked up as SpeedButton3.
TFormConta::TFormConta(QWidget *pai) : TFormCadastroSimples(DefinicaoContas(), pai)
{
    // the group's "+" keeps the register's own control name
    if (auto *mais = findChild<QToolButton *>(QStringLiteral("bbGrupo_ContaMais"))) mais->setObjectName(QStringLiteral("SpeedButton3"));
    // "&Imprimir" beside "&Listar"
    auto *imprimir = new QToolButton(ToolBar1);
    imprimir->setObjectName(QStringLiteral("tbImpr"));
    imprimir->setText(QStringLiteral("&Imprimir"));
    imprimir->setToolTip(QStringLiteral("Imprimir"));
    // A tool button added to a QToolBar as a widget does not take the bar's own button style, so
    // it is set here.
    imprimir->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // QToolBar places widgets relative to actions, so the position is found as the action that
    // follows the listing button; it stays null if there is none.
    QAction *depois = nullptr;
    const QList<QAction *> acoes = ToolBar1->actions();
    // With the listing button at index 4, depois becomes action 5 and the new button goes in
    // before it. If the listing button is last, i + 1 is past the end and value() returns null
    // instead of failing as an index would.
    for (int i = 0; i < acoes.size(); ++i)
        if (ToolBar1->widgetForAction(acoes[i]) == BotaoBarra(this, QStringLiteral("tbListagem"))) depois = acoes.value(i + 1);
    // insertWidget puts the button before the given action; without one, it goes at the end of the
    // bar. Either way the toolbar owns it.
    if (depois) ToolBar1->insertWidget(depois, imprimir);
    else ToolBar1->addWidget(imprimir);
    // Qt does not support exceptions leaving a slot, so the click runs inside
    // ExecutarTratandoExcecao. This also covers an error raised by the fallback in tbImprClick,
    // which nothing there catches.
    connect(imprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbImprClick(); }); });
}

// Replaces the base class's listing without calling it. The same function is the fallback of
// tbImprClick, so a change to that drawing shows on both buttons.
void TFormConta::tbListagemClick() { ImprimirPlanoContas(); }

// Tries the zb_contas_gerenciais report first and falls back to the drawn chart of accounts.
void TFormConta::tbImprClick()
{
    // Created outside the try, so only a failure while showing the report leads to the fallback;
    // an exception from this constructor goes to the caller.
    TRelatorioVisualizador relatorio(QStringLiteral("zb_contas_gerenciais"));
    try {
        // Any Excecao raised here leads to the fallback without a message, whatever its cause.
        // Other exception types pass through to the caller.
        relatorio.Visualizar(frVisualizar);
    } catch (const Excecao &) {
        // no report server here: the chart drawn by the program
        ImprimirPlanoContas();
    }
}

// Blocks changes to the reserved account before the base class starts the edit. Deletion is
// guarded apart from this, by the first query of recusasExclusao, so a change in how that account
// is recognised has to be made in both places.
void TFormConta::tbAlterarClick()
{
    // The right is checked first, so a user without it is stopped before the account is looked at.
    if (!exigirDireito(TDireito::Alterar)) return;
    // The order matters: the field is read only once the query is known to be open and to have a
    // row. With no record the test is false and the base class deals with the case. The account is
    // recognised by its exact description, not by its id.
    if (QueryCadastro.ativo() && !QueryCadastro.vazio() && QueryCadastro.campo(QStringLiteral("conta_descricao")).texto() == kContaEstornoBaixa) {
        MostrarMensagem(QStringLiteral("Essa conta não pode ser alterada"), tmInformacao);
        return;
    }
    TFormCadastroSimples::tbAlterarClick();
}

// Everything this register does comes from its definition and the base class.
TFormGrupo_Conta::TFormGrupo_Conta(QWidget *pai) : TFormCadastroSimples(DefinicaoGruposConta(), pai) {}
