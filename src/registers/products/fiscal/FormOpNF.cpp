/*
 * Builds the maintenance window for invoice operations (table opnf) in four tabs and keeps its
 * lookups tied to the operation's nature, the company and the cost-centre level. The constructor
 * creates the controls and hooks the state and record events; FormCreate then binds two controls
 * to the layout link's own data source and hooks the nature and type fields. m_natureza is the
 * shared state: record change, new record and field change set it, and ajustarParametrosLookups
 * passes it to the lookups, so it must be set before that call. Inclusion, editing and saving go
 * to the data module inside ExecutarGravacao.
 */
#include "registers/products/fiscal/FormOpNF.h"

#include "framework/forms/PaginaRolavel.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/VinculoCampo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/CriadorSQL.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"
#include "registers/products/fiscal/PaginaCadastro.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// One row with eight columns, in the order of the eight edits that carregarDescricoes passes: the
// fourth column, the CFOP of opnfcfopcode, lands in CFOPEstadual. Adding or moving a column means
// changing that list too. Each description is a subquery, so a code without a match gives a null
// column instead of losing the whole row, as an inner join would.
const QString kDescricoesOpnf = QStringLiteral(
    "select (select topnfdes from topnf where topnfcod = opnftopnfcod),"
    "(select conta_descricao from conta where conta_id = opnf_conta_id limit 1),"
    "(select cc_descricao from centro_custo where cc_id = opnf_cc_id limit 1),"
    "cast((select cfopdes from cfop where cfopcod = opnfcfopcode) as varchar(200)),"
    "cast((select cfopdes from cfop where cfopcod = opnfcfopcodi) as varchar(200)),"
    "cast((select cfopdes from cfop where cfopcod = opnfcfopcodincontricms) as varchar(200)),"
    "(select gtdes from gt where gtcod = opnfgtcode),(select gtdes from gt where gtcod = opnfgtcodi) from opnf where opnfcod = :0");

// The nature bound as ":1" chooses the account kinds: entries 'D','I','C','S', exits 'E','R'.
const QString kContaPorNatureza = QStringLiteral(
    " and ((:1 = 'E' and conta_tipo in ('D','I','C','S')) or (:1 = 'S' and conta_tipo in ('E','R'))) ");

// The three CFOP fields share this provider. :0 is the code or the search text and :1 the nature,
// taken from the lookup's ParametrosAdicionais; with 'S' there, a CFOP registered as 'E' is not
// found even when its code is typed in full.
TEventoSQLLookup provedorCFOPNatureza()
{
    return ProvedorCodigo(QStringLiteral("select Cast(cfopdes as varchar(200)) from cfop where cfopcod=:0 and cfopnat=:1"),
                          QStringLiteral("select cfopcod,Cast(cfopdes as varchar(200)) from cfop where cfopdes like :0 and cfopnat=:1 order by "
                                         "cfopdes;"));
}

// The join with emp keeps just the codes of the tax regime of company :1, so a code can be found
// in one company and not in another. PIS and COFINS read the same table and share the provider.
TEventoSQLLookup provedorPisCofins()
{
    return ProvedorCodigo(QStringLiteral("select cstpiscofins_descricao from cstpiscofins join emp on empregtribcod = cstpiscofins_regtribcod "
                                         "where cstpiscofins_cod = :0 and empparcod = :1"),
                          QStringLiteral("select cstpiscofins_cod,cstpiscofins_descricao from cstpiscofins join emp on empregtribcod = "
                                         "cstpiscofins_regtribcod where cstpiscofins_descricao like :0 and empparcod = :1 order by "
                                         "cstpiscofins_descricao"));
}

// Texts are read as UTF-8 because labels such as Saída have accents; read as Latin-1, the í would
// come out as two characters. The stored values are plain letters, for which Latin-1 is enough.
TOpcoesCombo opcoesSN(std::initializer_list<std::pair<const char *, const char *>> itens)
{
    TOpcoesCombo r;
    for (const auto &[texto, valor] : itens) r.append({QString::fromUtf8(texto), QString::fromLatin1(valor)});
    return r;
}

} // namespace

TFormOpNF::TFormOpNF(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formopnf"), pai)
{
    setObjectName(QStringLiteral("FormOpNF"));
    setWindowTitle(QStringLiteral("Manutenção de Operações da Nota Fiscal"));
    definirTitulo(QStringLiteral("MANUTENÇÃO DE OPERAÇÕES DE NOTA FISCAL [v25.06.03.01]"));
    MostrarBotaoBarra(this, QStringLiteral("tbImprimir"), false);
    MostrarBotaoBarra(this, QStringLiteral("tbCopiar"), false);
    ConfigurarExclusao(QStringLiteral("opnfdes"), QStringLiteral("a Operação"));
    ConfigurarBusca(QStringLiteral("select opnfcod,opnfdes from opnf where opnfdes like :0 order by opnfdes"), QStringLiteral("opnfdes"));
    ConfigurarListagem(QStringLiteral("Operações"), QStringLiteral("select opnfcod,opnfdes from opnf order by opnfdes"));

    PageControl = new QTabWidget(Painel);
    PageControl->setObjectName(QStringLiteral("PageControl1"));
    Painel->adicionarLinha(QString(), {PageControl});

    // ---- Cadastro
    auto *cadastro = new TPaginaCadastro(Painel, PageControl);
    DBEditCod = cadastro->numero(QStringLiteral("DBEditCod"), QStringLiteral("Código"), QStringLiteral("opnfcod"), 9);
    DBEditDes = cadastro->texto(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("opnfdes"), 40);
    DBRadioGroupNatureza = cadastro->opcoes(QStringLiteral("DBRadioGroupNatureza"), QStringLiteral("Natureza da Operação"),
                                            QStringLiteral("opnfnat"), opcoesSN({{"Entrada", "E"}, {"Saída", "S"}}));
    Tipo = cadastro->codigo(QStringLiteral("DBEditTipo"), QStringLiteral("Tipo de Operação"), QStringLiteral("opnftopnfcod"), 2,
                            QStringLiteral("bbTOpNF"), {QStringLiteral("EditTipoDes")},
                            TCriadorSQL(QStringLiteral("topnf"), QStringLiteral("topnfcod"), QStringLiteral("topnfdes as descricao ")).Provedor(),
                            false);
    DBRadioGroupRateio = cadastro->opcoes(QStringLiteral("DBRadioGroupRateio"), QStringLiteral("Rateio"), QStringLiteral("opnftrat"),
                                          opcoesSN({{"Geral", "G"}, {"Parcial", "P"}}));
    DBRadioGroupRateio->setToolTip(QStringLiteral(
        "Define a forma como serão rateadas as despesas na Nota Fiscal,  sendo Geral: Automática e Parcial: Manual"));
    DBRadioGroupStatus = cadastro->opcoes(QStringLiteral("DBRadioGroupStatus"), QStringLiteral("Status"), QStringLiteral("opnfsta"),
                                          opcoesSN({{"G", "G"}, {"C", "C"}, {"GC", "GC"}}));
    DBRadioGroupSituacao = cadastro->opcoes(QStringLiteral("DBRadioGroupSituacao"), QStringLiteral("Situação"), QStringLiteral("opnfsit"),
                                            opcoesSN({{"Ativa", "A"}, {"Inativa", "I"}}));
    cadastro->texto(QStringLiteral("DBEditEspecie"), QStringLiteral("Espécie"), QStringLiteral("opnfesp"), 4);
    cadastro->numero(QStringLiteral("DBEditCC"), QStringLiteral("Código Contábil"), QStringLiteral("opnfcc"), 9);
    // The nature condition is joined to both queries, and in the search it must stand before the
    // order by, hence the text in three pieces. For nature 'S' it leaves the accounts of kinds 'E'
    // and 'R'. An account with status 'I', or without 'S' in conta_showtela_opnf, is left out for
    // both natures.
    Conta = cadastro->codigo(QStringLiteral("DBEditConta"), QStringLiteral("Conta"), QStringLiteral("opnf_conta_id"), 9, QStringLiteral("bbConta"),
                             {QStringLiteral("EditContaDes")},
                             ProvedorCodigo(QStringLiteral("select conta_descricao from conta where conta_id=:0 and conta_showtela_opnf = 'S' "
                                                           "and conta_status<>'I' ") + kContaPorNatureza,
                                            QStringLiteral("select conta_id,conta_descricao,conta_codigo,gc_descricao,gc_codigo from conta join "
                                                           "grupo_conta on conta_gc_id=gc_id where  conta_descricao like :0  and "
                                                           "conta_showtela_opnf = 'S' and conta_status<>'I' ") +
                                                kContaPorNatureza + QStringLiteral("order by conta_descricao")));
    SpeedButton1 = new QToolButton(Conta.codigo->parentWidget());
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("+"));
    // :1 is the cost-centre level: with 3 just level 3 is offered, while 0 makes the second half
    // of the condition true and lets every level through. Cost centres without cc_ativo 'S' stay
    // out in both cases.
    CentroCusto = cadastro->codigo(QStringLiteral("DBEditCentroCusto"), QStringLiteral("Centro de Custo"), QStringLiteral("opnf_cc_id"), 9,
                                   QStringLiteral("bbCentroCusto"), {QStringLiteral("EditCentroCustoDes")},
                                   ProvedorCodigo(QStringLiteral("select cc_descricao from centro_custo where cc_id =:0 and cc_ativo = 'S' and "
                                                                 "(cc_nivel = :1 or :1 = 0)"),
                                                  QStringLiteral("select cc_id,cc_descricao from centro_custo where cc_descricao like :0 and "
                                                                 "cc_ativo = 'S' and (cc_nivel = :1 or :1 = 0) order by cc_descricao")));
    SpeedButton2 = new QToolButton(CentroCusto.codigo->parentWidget());
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("+"));
    cadastro->grupo(QStringLiteral("Layout da Empresa"));
    // The field name is empty because the layout is not a column of opnf; FormCreate binds this
    // control to eollaycod of the link record. The exists clause admits just layouts that el ties
    // to company :1, by code as well as by search.
    Layout = cadastro->codigo(QStringLiteral("DBEditLayout"), QStringLiteral("Layout"), QString(), 9, QStringLiteral("bbLayout"),
                              {QStringLiteral("EditLayoutDes")},
                              ProvedorCodigo(QStringLiteral("select Laydes from lay where laycod=:0 and exists (select 1 from el where ellaycod = "
                                                            "laycod and elempparcod = :1)"),
                                             QStringLiteral("select laycod,laydes from lay where laydes like :0 and exists (select 1 from el "
                                                            "where ellaycod = laycod and elempparcod = :1) order by laydes;")));
    AdicionarPaginaRolavel(PageControl, cadastro, QStringLiteral("Cadastro"));

    // ---- Tributação
    auto *tributacao = new TPaginaCadastro(Painel, PageControl);
    tributacao->grupo(QStringLiteral("Códigos Fiscais de Operação (C.F.O.P.)"));
    // The nature check in FormCreate reads opnfcfop: with 'S' there, changing the nature asks for
    // confirmation and clears the three CFOPs below.
    DBCheckBoxCFOP = tributacao->marcacao(QStringLiteral("DBCheckBoxCFOP"), QStringLiteral("Utilizar"), QStringLiteral("opnfcfop"));
    CFOPEstadual = tributacao->codigo(QStringLiteral("DBEditCFOPE"), QStringLiteral("C.F.O.P. Estadual"), QStringLiteral("opnfcfopcode"), 4,
                                      QStringLiteral("bbCFOPE"), {QStringLiteral("EditCFOPEDes")}, provedorCFOPNatureza());
    CFOPInterestadual = tributacao->codigo(QStringLiteral("DBEditCFOPI"), QStringLiteral("C.F.O.P. InterEstadual"), QStringLiteral("opnfcfopcodi"),
                                           4, QStringLiteral("bbCFOPI"), {QStringLiteral("EditCFOPIDes")}, provedorCFOPNatureza());
    CFOPNaoContribuinte = tributacao->codigo(QStringLiteral("DBEditCFOPNC"), QStringLiteral("C.F.O.P. InterEstadual para cliente não  contribuinte"),
                                             QStringLiteral("opnfcfopcodincontricms"), 4, QStringLiteral("bbCFOPNC"),
                                             {QStringLiteral("EditCFOPNCDes")}, provedorCFOPNatureza());
    tributacao->grupo(QStringLiteral("Grupos de Tributação"));
    DBCheckBoxGT = tributacao->marcacao(QStringLiteral("DBCheckBoxGT"), QStringLiteral("Utilizar"), QStringLiteral("opnfgt"));
    const TCriadorSQL gt(QStringLiteral("gt"), QStringLiteral("gtcod"), QStringLiteral("gtdes as descricao"));
    GTEstadual = tributacao->codigo(QStringLiteral("DBEditGTE"), QStringLiteral("Grupo de Tributacão Estadual"), QStringLiteral("opnfgtcode"), 8,
                                    QStringLiteral("bbGTE"), {QStringLiteral("EditGTEDes")}, gt.Provedor());
    GTInterestadual = tributacao->codigo(QStringLiteral("DBEditGTI"), QStringLiteral("Grupo de Tributação InterEstadual"),
                                         QStringLiteral("opnfgtcodi"), 8, QStringLiteral("bbGTI"), {QStringLiteral("EditGTIDes")}, gt.Provedor());
    tributacao->grupo(QStringLiteral("PIS/COFINS"));
    tributacao->marcacao(QStringLiteral("DBCheckBoxPisCofins"), QStringLiteral("Utilizar"), QStringLiteral("opnfpiscofins"));
    PisCST = tributacao->codigo(QStringLiteral("DBEditPisCST"), QStringLiteral("CST PIS"), QStringLiteral("opnfpis_cst"), 4,
                                QStringLiteral("bbPisCST"), {QStringLiteral("EditPisCSTDes")}, provedorPisCofins());
    tributacao->valor(QStringLiteral("DBEditPis"), QStringLiteral("Aliq.%"), QStringLiteral("opnfpis"));
    tributacao->valor(QStringLiteral("DBEditPisRed"), QStringLiteral("% Red.B.C."), QStringLiteral("opnfpis_percred"));
    tributacao->valor(QStringLiteral("DBEditPisPauta"), QStringLiteral("Pauta"), QStringLiteral("opnfpis_aliqvalor"));
    CofinsCST = tributacao->codigo(QStringLiteral("DBEditCofinsCST"), QStringLiteral("CST COFINS"), QStringLiteral("opnfcofins_cst"), 4,
                                   QStringLiteral("bbCofinsCST"), {QStringLiteral("EditCofinsCSTDes")}, provedorPisCofins());
    tributacao->valor(QStringLiteral("DBEditCofins"), QStringLiteral("Aliq.%"), QStringLiteral("opnfcofins"));
    tributacao->valor(QStringLiteral("DBEditCofinsRed"), QStringLiteral("% Red.B.C."), QStringLiteral("opnfcofins_percred"));
    tributacao->valor(QStringLiteral("DBEditCofinsPauta"), QStringLiteral("Pauta"), QStringLiteral("opnfcofins_aliqvalor"));
    tributacao->grupo(QStringLiteral("IPI"));
    tributacao->marcacao(QStringLiteral("DBCheckBoxIPI"), QStringLiteral("Utilizar"), QStringLiteral("opnfipi"));
    // Unlike the PIS and COFINS codes, these are not filtered by company, and the search result is
    // ordered by code instead of description.
    IPICST = tributacao->codigo(QStringLiteral("DBEditIPICST"), QStringLiteral("CST"), QStringLiteral("opnfcstipi"), 4, QStringLiteral("bbIPICST"),
                                {QStringLiteral("EditIPICSTDes")},
                                ProvedorCodigo(QStringLiteral("select cst_ipides as descrição from cst_ipi where cst_ipicod = :0"),
                                               QStringLiteral("select cst_ipicod as cod, cst_ipides as descrição from cst_ipi where cst_ipides like "
                                                              ":0 order by cst_ipicod")));
    tributacao->valor(QStringLiteral("DBEditAliqIPI"), QStringLiteral("Aliq.%"), QStringLiteral("opnfaliqipi"));
    AdicionarPaginaRolavel(PageControl, tributacao, QStringLiteral("Tributação"));

    // ---- Observação
    auto *observacao = new TPaginaCadastro(Painel, PageControl);
    DBMemoObs = observacao->memo(QStringLiteral("DBMemoObs"), QStringLiteral("Observação"), QStringLiteral("opnfobs"));
    AdicionarPaginaRolavel(PageControl, observacao, QStringLiteral("Observação"));

    // ---- Configurações
    auto *configuracoes = new TPaginaCadastro(Painel, PageControl);
    DBCheckBoxEmissaoPropria = configuracoes->marcacao(QStringLiteral("DBCheckBoxEmissaoPropria"), QStringLiteral("Emissão Própria"),
                                                       QStringLiteral("opnftipoemissaonf"));
    // Each pair is a column of opnf and its label, and the loop turns it into a check box. The
    // control name comes from the column, opnfcpr giving DBCheckBox_opnfcpr, so changing a column
    // here also renames the control for whatever looks it up by name.
    const std::pair<const char *, const char *> marcacoes[] = {
        {"opnfcpr", "Gerar Conta"},
        {"opnfcv", "Calcula Custo"},
        {"opnfcped", "Consiste com Pedido"},
        {"opnfdispfv", "Enviar Força de Venda"},
        {"opnfusaentregafutura", "Entrega Futura"},
        {"opnfusaipinoicms", "Usa IPI na base de ICMS"},
        {"opnfestpend", "Trata avaria"},
        {"opnfnaovalidanfentrada", "Não valida NF de venda na Devolução"},
        {"opnf_nao_mov_est", "Não movimenta estoque"},
        {"opnf_fat_auto", "Fatura automaticamente"},
        {"opnfbloqest", "Entrada com estoque bloqueado"}};
    for (const auto &[campo, rotulo] : marcacoes) {
        QCheckBox *c = configuracoes->marcacao(QStringLiteral("DBCheckBox_") + QString::fromLatin1(campo), QString::fromUtf8(rotulo),
                                               QString::fromLatin1(campo));
        // The wrappers make == compare the characters; on two bare char pointers it would compare
        // addresses.
        if (QLatin1String(campo) == QLatin1String("opnf_fat_auto"))
            c->setToolTip(QStringLiteral("Fatura o pedido automaticamente ao receber pelo Força de vendas"));
    }
    configuracoes->grupo(QStringLiteral("Empresa"));
    AdicionarPaginaRolavel(PageControl, configuracoes, QStringLiteral("Configurações"));

    // Falls in the Empresa group, the last one opened. It has no field name for the same reason as
    // the layout: FormCreate binds it to eol_vende_cpf of the link record.
    DBCheckBoxVendeCPF = configuracoes->marcacao(QStringLiteral("DBCheckBoxVendeCPF"), QStringLiteral("Vende p/ CPF"), QString());

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { atualizarControles(); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) {
        // The nature is taken first because carregarDescricoes ends by passing m_natureza to the
        // lookups; in the other order they would go on filtering by the previous record's nature.
        // With no record it becomes empty, which the lookups treat as an entry.
        m_natureza = ds.ativo() && !ds.vazio() ? ds.campo(QStringLiteral("opnfnat")).texto().trimmed() : QString();
        carregarDescricoes();
        AjustarRateio();
        atualizarControles();
    };
}

void TFormOpNF::FormCreate(QObject *sender)
{
    TFormCRUDModulo::FormCreate(sender);
    // the layout link is a record of its own: its controls bind to the link's data source
    VincularCampo(Layout.codigo, &DM->DsEOL, QStringLiteral("eollaycod"));
    VincularCampo(DBCheckBoxVendeCPF, &DM->DsEOL, QStringLiteral("eol_vende_cpf"));
    // "Emissão Própria": ticked 'P' (the company issues), not ticked 'T' (a third party)
    if (TVinculoCampo *v = VinculoDoControle(DBCheckBoxEmissaoPropria)) v->definirValoresMarcacao(QStringLiteral("P"), QStringLiteral("T"));
    // The two handlers split the work: aoValidar can still refuse the new value and needs
    // m_natureza to hold the old nature for its comparison, so the new one is recorded in aoMudar
    // and not before.
    TCampo &natureza = DM->QOpnf.definirCampo(QStringLiteral("opnfnat"));
    // changing the nature of an operation that uses its own CFOPs clears them, once confirmed
    natureza.aoValidar = [this](TCampo &c) {
        const QString nova = c.texto().trimmed();
        // Say m_natureza is 'E' and the user picks 'S': the handler goes on to the next test.
        // Picking 'E' again, or a value arriving outside editing, returns here without a question.
        if (!c.dataSet()->editando() || nova == m_natureza) return;
        if (DM->QOpnf.campo(QStringLiteral("opnfcfop")).texto().trimmed() != QLatin1String("S")) return;
        // Any answer but mrYes throws before the loop below is reached, so the three CFOPs keep
        // their values.
        if (MostrarMensagem(QStringLiteral("Ao mudar a natureza da operação o sistema irá limpar quaisquer informaçoes que dependem dela "
                                           "(como CFOP, etc).\r\nTem certeza que deseja continuar?"),
                            tmConfirmacao) != mrYes)
            throw Abortar();
        // Both halves need clearing: the bound field holds the code, while the description edits
        // are filled separately and would go on showing the old CFOP. A control without a binding
        // or field skips the first half and still loses its descriptions.
        for (TCampoCodigo *c2 : {&CFOPEstadual, &CFOPInterestadual, &CFOPNaoContribuinte}) {
            TVinculoCampo *v = VinculoDoControle(c2->codigo);
            if (TCampo *f = v ? v->campo() : nullptr) f->limpar();
            for (QLineEdit *d : c2->descricoes) d->clear();
        }
    };
    natureza.aoMudar = [this](TCampo &c) {
        // From 'E' to 'S', m_natureza becomes 'S' and the account and CFOP lookups then search
        // with :1 = 'S'. The assignment must come first, since ajustarParametrosLookups reads it.
        m_natureza = c.texto().trimmed();
        ajustarParametrosLookups();
    };
    // Whether Rateio applies depends on the type, so it is worked out again as soon as the type
    // changes and not just when another record is shown.
    DM->QOpnf.definirCampo(QStringLiteral("opnftopnfcod")).aoMudar = [this](TCampo &) { AjustarRateio(); };
    // Gives the queries that use :1 a value before the first search, even if no record has been
    // shown yet.
    ajustarParametrosLookups();
}

// atualizarControles walks this list to enable the search buttons. A code field left out of it
// would keep its button as created, whatever the editing state.
std::vector<TCampoCodigo *> TFormOpNF::codigos()
{
    return {&Tipo, &Conta, &CentroCusto, &CFOPEstadual, &CFOPInterestadual, &CFOPNaoContribuinte, &GTEstadual, &GTInterestadual,
            &PisCST, &CofinsCST, &IPICST, &Layout};
}

// Nature, company and cost-centre level travel as values of the lookups, never in their text.
void TFormOpNF::ajustarParametrosLookups()
{
    // An empty nature, as with no record shown, counts as 'E', so the lookups offer entry CFOPs
    // and accounts instead of matching nothing.
    const QString natureza = m_natureza.isEmpty() ? QStringLiteral("E") : m_natureza;
    // The list is replaced, not extended, so repeated calls leave one value, which the queries
    // read as :1 after the :0 of the typed text. Tipo, the two tax groups and the IPI code are
    // given no second value and are absent from these loops.
    for (TCampoCodigo *c : {&Conta, &CFOPEstadual, &CFOPInterestadual, &CFOPNaoContribuinte}) c->lookup->ParametrosAdicionais = {natureza};
    CentroCusto.lookup->ParametrosAdicionais = {NivelMaximoCentroCusto};
    for (TCampoCodigo *c : {&PisCST, &CofinsCST, &Layout}) c->lookup->ParametrosAdicionais = {EmpresaAtual};
}

void TFormOpNF::carregarDescricoes()
{
    TDataSet *ds = dataSet();
    // A record still being inserted has no row in opnf to select, so it is treated like no record
    // and a null code goes to the query.
    const bool registro = ds && ds->ativo() && !ds->vazio() && ds->estado() != EstadoDataSet::Insercao;
    const QVariant codigo = registro ? ds->campo(QStringLiteral("opnfcod")).valor() : QVariant();
    CarregarDescricoes(kDescricoesOpnf, codigo,
                       {Tipo.descricoes[0], Conta.descricoes[0], CentroCusto.descricoes[0], CFOPEstadual.descricoes[0],
                        CFOPInterestadual.descricoes[0], CFOPNaoContribuinte.descricoes[0], GTEstadual.descricoes[0], GTInterestadual.descricoes[0]});
    // The layout description has its own query because its code is in QEOL, not in opnf. A stored
    // operation may have no link row; a null code is then passed, as for no record.
    const bool ligacao = registro && DM->QEOL.ativo() && !DM->QEOL.vazio();
    CarregarDescricoes(QStringLiteral("select laydes from lay where laycod = :0"),
                       ligacao ? DM->QEOL.campo(QStringLiteral("eollaycod")).valor() : QVariant(), {Layout.descricoes[0]});
    // Record change and new record both pass through here, so this call brings the lookups to the
    // m_natureza their handlers have just set.
    ajustarParametrosLookups();
}

void TFormOpNF::AjustarRateio()
{
    TDataSet *ds = dataSet();
    const QString tipo = ds && ds->ativo() && !ds->vazio() ? ds->campo(QStringLiteral("opnftopnfcod")).texto().trimmed() : QString();
    const bool comRateio = TDMOpnf::TiposComRateio.contains(tipo);
    DBRadioGroupRateio->setEnabled(comRateio);
    if (comRateio) return;
    DBRadioGroupRateio->setCurrentIndex(-1);
    // The field is written just while editing, since this method also runs when the user merely
    // moves to another record, and just when it holds something. If the type moves to one outside
    // TiposComRateio while opnftrat is 'G', that 'G' is replaced by an empty text, so no Rateio is
    // left behind for a type that has none.
    if (ds && ds->editando() && !ds->campo(QStringLiteral("opnftrat")).texto().isEmpty())
        ds->campo(QStringLiteral("opnftrat")).definirValor(QString());
}

// Rateio is left out because its state depends on the operation type and belongs to AjustarRateio;
// enabling it here by editing state alone would open it for types without Rateio.
void TFormOpNF::atualizarControles()
{
    TDataSet *ds = dataSet();
    const bool editando = ds && ds->editando();
    for (TCampoCodigo *c : codigos()) c->botao->setEnabled(editando);
    DBMemoObs->setReadOnly(!editando);
}

void TFormOpNF::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    ExecutarGravacao([this] {
        // Comes first because the nature is read from the record it starts; if it throws, the
        // lines after it do not run and m_natureza stays as it was. carregarDescricoes then treats
        // the insertion as having no code, so no stored operation's descriptions are asked for.
        DM->IncluirOperacao();
        m_natureza = DM->QOpnf.campo(QStringLiteral("opnfnat")).texto().trimmed();
        ajustarParametrosLookups();
        carregarDescricoes();
    });
}

void TFormOpNF::tbAlterarClick() { ExecutarGravacao([this] { DM->AlterarOperacao(); }); }

// The operation and its layout link sit in two datasets, QOpnf and QEOL, so saving is asked of the
// data module and not of the form's own dataset.
void TFormOpNF::tbGravarClick() { ExecutarGravacao([this] { DM->GravarOperacao(); }); }

void TFormOpNF::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    TDataSet *ds = dataSet();
    // With no record, or an edit under way, the click does nothing. The refusal from
    // RecusaExclusao is worked out before the helper is called, as one of its arguments.
    if (!ds || !ds->ativo() || ds->vazio() || ds->editando()) return;
    ExcluirRegistroConfirmado(FonteDados, ds->campo(QStringLiteral("opnfdes")).texto(), QStringLiteral("a Operação"), DM->RecusaExclusao());
}

// The "+" buttons open the account and cost-centre registers by their menu keys; until a
// register is installed under its key the dispatcher's unknown-key message stands.
namespace {
// A false result from the dispatcher becomes a warning that ends with the key, "Tela não
// encontrada: formconta" for the account button. Both the opening and the warning run inside
// ExecutarTratandoExcecao, so an exception raised while the screen opens is left to it.
void abrirCadastroPorChave(const QString &chave)
{
    ExecutarTratandoExcecao([&] {
        if (!AbrirRotinaPorChave(chave)) MostrarMensagem(QStringLiteral("Tela não encontrada: ") + chave, tmAdvertencia);
    });
}
} // namespace

void TFormOpNF::SpeedButton1Click() { abrirCadastroPorChave(QStringLiteral("formconta")); }
void TFormOpNF::SpeedButton2Click() { abrirCadastroPorChave(QStringLiteral("frmcentro_custo")); }
