/*
 * Drives the window where a goods-entry invoice is typed, checked, saved and looked up. The data
 * and the rules live in m_lanc: the handlers write to it, the mostrar methods draw from it, and
 * definirEdicao opens or locks controls by asking it what the chosen operation allows. Novo starts
 * an invoice, Gravar runs the checks and then the save, and CarregarNota displays the stored
 * result with editing off. Other modules can plug in a save and named actions through the two
 * Definir functions. The controls must exist before ligar and definirEdicao run, as both use them
 * directly.
 */
#include "purchasing/entry/FormNF.h"

#include "purchasing/entry/FormNFInterno.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/ConsultasEntrada.h"
#include "purchasing/entry/PedidoEntrada.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Registry name under which the caption of bbPro is kept from one window to the next.
const QString kRegistroModoEntrada = QStringLiteral("nf_bbpro_Caption");

// The replacement for the built-in save, empty until DefinirGravacaoEntrada sets one. A static
// inside a function is made at its first use, so a module can register during start-up whatever
// the order.
TGravacaoEntrada &gravacaoEntrada()
{
    static TGravacaoEntrada g;
    return g;
}

QHash<QString, TAcaoEntrada> &acoesEntrada()
{
    static QHash<QString, TAcaoEntrada> a;
    return a;
}

// Runs a registered action on the invoice; a name not registered, or registered with an empty
// function, gets a message instead of a call.
void executarAcaoEntrada(const QString &acao, int nfcod)
{
    const auto i = acoesEntrada().constFind(acao);
    if (i == acoesEntrada().constEnd() || !i.value()) {
        MostrarMensagem(QStringLiteral("Rotina não disponível nesta versão."), tmInformacao);
        return;
    }
    i.value()(nfcod);
}

} // namespace

// The last one set wins and applies to every TFormNF; setting an empty function brings back
// TServicoGravacaoEntrada.
void DefinirGravacaoEntrada(TGravacaoEntrada gravacao) { gravacaoEntrada() = std::move(gravacao); }
void DefinirAcaoEntrada(const QString &acao, TAcaoEntrada executar) { acoesEntrada().insert(acao, std::move(executar)); }

// m_lanc is made for the current company and user, and its question and information hooks are set
// before the window uses it. After that the order matters: controls, stored product mode,
// connections, locked state.
TFormNF::TFormNF(QWidget *pai) : TFormBase(pai), m_lanc(std::make_unique<TLancamentoEntrada>(EmpresaAtual, ParceiroUsuarioLogado))
{
    setObjectName(QStringLiteral("FormNF"));
    setWindowTitle(QStringLiteral("Entrada de Mercadoria"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    m_lanc->Perguntar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    m_lanc->Informar = [](const QString &t) { MostrarMensagem(t, tmInformacao); };
    montarTela();
    // FormKeyPress tests the caption of bbPro to know how products are typed. FormDestroy stores
    // it and the next window starts with it; with nothing stored, the caption given at building
    // stays.
    const QString modo = LerRegistroUsuario(kRegistroModoEntrada);
    if (!modo.isEmpty()) bbPro->setText(modo);
    setToolTip(QStringLiteral("Despesas que não são divididas, item a item, automaticamente pelo sistema,\rou seja, despesas rateadas manualmente, "
                              "distribuídas entre os itens necessários"));
    ligar();
    definirEdicao(false);
}

TFormNF::~TFormNF() = default;

// Page for the NF-e key and the imported XML. The protocol boxes are kept in no member, so their
// object names are the way to reach them.
QWidget *TFormNF::montarChave()
{
    auto *pagina = new QWidget;
    auto *g = new QGridLayout(pagina);
    bbCapturarXML = new QPushButton(QStringLiteral("Capturar XML"), pagina);
    bbCapturarXML->setObjectName(QStringLiteral("bbCapturarXML"));
    DBEdit28 = new QLineEdit(pagina);
    DBEdit28->setObjectName(QStringLiteral("DBEdit28"));
    DBEdit28->setMaxLength(60);
    g->addWidget(bbCapturarXML, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Chave"), pagina), 1, 0);
    g->addWidget(DBEdit28, 1, 1, 1, 3);
    const char *protocolo[][2] = {{"nfe_infprot_nprot", "Nº Protocolo"},    {"nfe_infprot_dhrecbto", "Dt. Recebimento"}, {"nfe_infprot_msg", "Mensagem"},
                                  {"nfe_infprot_tpamb", "Tipo Ambiente"}, {"nfe_infprot_veraplic", "Versão Aplic."},   {"nfe_infprot_digval", "Dig. Value"},
                                  {"nfe_infprot_cstat", "Cod. Status"}};
    int n = 2;
    for (const auto &p : protocolo) {
        auto *e = new QLineEdit(pagina);
        e->setObjectName(QLatin1String(p[0]));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        g->addWidget(new QLabel(QString::fromUtf8(p[1]), pagina), n, 0);
        // n goes up here, after the caption has used it, so both share a row. Seven fields take
        // rows 2 to 8, and the XML text gets row 9, the one that stretches.
        g->addWidget(e, n++, 1, 1, 3);
    }
    RichEditXML = new QTextEdit(pagina);
    RichEditXML->setObjectName(QStringLiteral("RichEditXML"));
    RichEditXML->setReadOnly(true);
    RichEditXML->setLineWrapMode(QTextEdit::NoWrap);
    RichEditXML->setFont(QFont(QStringLiteral("Courier New"), 8));
    g->addWidget(RichEditXML, n, 0, 1, 4);
    g->setRowStretch(n, 1);
    return pagina;
}

void TFormNF::montarTela()
{
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    // Each entry holds the address of a member pointer, so the loop makes the button and sets the
    // member in one go.
    const struct {
        QPushButton **b;
        const char *nome, *texto;
    } botoes[] = {{&tbNovo, "tbNovo", "&Novo"},           {&tbAlterar, "tbAlterar", "&Alterar"},         {&tbGravar, "tbGravar", "&Gravar"},
                  {&tbExcluir, "tbExcluir", "&Excluir"},  {&tbBuscar, "tbBuscar", "&Buscar"},            {&tbImprimir, "tbImprimir", "&Imprimir"},
                  {&tbAtualizar, "tbAtualizar", "A&tualizar NF"}, {&tbAjuda, "tbAjuda", "A&juda"}, {&tbEntradaFrete, "tbEntradaFrete", "Frete - Entrada"},
                  {&tbSair, "tbSair", "&Sair"}};
    for (const auto &b : botoes) {
        *b.b = new QPushButton(QString::fromUtf8(b.texto), corpo());
        (*b.b)->setObjectName(QString::fromLatin1(b.nome));
        barra->addWidget(*b.b);
    }
    barra->addStretch();
    layout->addLayout(barra);
    PanelTitulo = new QLabel(TituloPainel, corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(PanelTitulo);
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // the pages scroll on small screens
    const auto rolavel = [](QWidget *pagina) {
        auto *area = new QScrollArea;
        area->setWidget(pagina);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        // the page's fields take the focus, never the page itself
        area->setFocusPolicy(Qt::NoFocus);
        return area;
    };
    // The order of the tabs is used elsewhere: Novo opens page 0 and validarPedido page 4, so a
    // tab added in between means changing those numbers.
    PageControl->addTab(rolavel(montarCabecalho()), QStringLiteral("Notas Fiscais"));
    PageControl->addTab(rolavel(montarDespesas()), QStringLiteral("Despesas"));
    PageControl->addTab(rolavel(montarItens()), QStringLiteral("Itens"));
    PageControl->addTab(montarChave(), QStringLiteral("Import.XML"));
    auto *validar = new QWidget;
    auto *lv = new QVBoxLayout(validar);
    BitBtn2 = new QPushButton(QStringLiteral("Validar"), validar);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    RichEdit1 = new QTextEdit(validar);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    lv->addWidget(BitBtn2);
    lv->addWidget(RichEdit1, 1);
    PageControl->addTab(validar, QStringLiteral("Validar entrada"));
    layout->addWidget(PageControl, 1);
    pBImportar = new QProgressBar(this);
    pBImportar->setObjectName(QStringLiteral("pBImportar"));
    pBImportar->setVisible(false);
    layout->addWidget(pBImportar);
    resize(1200, 690);
}

// Ties a code box, its description boxes and its button to one search. The SQL comes through a
// callback to ObterSQLConsulta and not as a fixed text, so it can follow the operation and party
// chosen by then.
TCriadorLookup *TFormNF::lookup(QLineEdit *codigo, const QList<QWidget *> &descricoes, QToolButton *botao)
{
    auto *l = TCriadorLookup::Create(codigo, descricoes, botao, [this](QWidget *c, int tipo, QString &sql) { sql = ObterSQLConsulta(c, tipo); });
    return l;
}

// Gives the query for a code box or its button. It finds which field the control stands for, then
// builds the query from the current operation, party and company. An unknown control gives an
// empty text; that case is real, since Gravar passes whatever control has the focus.
QString TFormNF::ObterSQLConsulta(QWidget *controle, int tipo)
{
    TContextoConsultaEntrada c;
    c.Empresa = EmpresaAtual;
    c.Parceiro = m_lanc->parceiro();
    c.StatusOperacao = m_lanc->Operacao.status;
    c.TipoOperacao = m_lanc->Operacao.tipoOperacao;
    c.RotuloParceiro = m_lanc->RotuloParceiro;
    c.NivelCentroCusto = ValorInteiro(SelecionarValor(QStringLiteral("select conf_nivel_maximo_cc from conf where confempparcod = :0"), EmpresaAtual));
    TCampoConsultaEntrada campo;
    // A box and its button lead to the same field, so typing and clicking search the same records.
    if (controle == DBEditOPNFCod || controle == bbOpNF) campo = TCampoConsultaEntrada::Operacao;
    else if (controle == DBEditPed || controle == bbPed) campo = TCampoConsultaEntrada::Pedido;
    else if (controle == EditCNPJ || controle == bbForn) campo = TCampoConsultaEntrada::Parceiro;
    else if (controle == Edit3 || controle == bbOpNF2) campo = TCampoConsultaEntrada::OperacaoDespesa;
    else if (controle == Edit4 || controle == bbForn2) campo = TCampoConsultaEntrada::FornecedorDespesa;
    else if (controle == EditTCCod || controle == EditTCODCod || controle == bbTC || controle == bbTCOD) campo = TCampoConsultaEntrada::Cobranca;
    else if (controle == Edit10 || controle == bbPro) campo = TCampoConsultaEntrada::Produto;
    else if (controle == EditCST || controle == bbCST) campo = TCampoConsultaEntrada::CST;
    else if (controle == EditCSTIPI || controle == bbCSTIPI) campo = TCampoConsultaEntrada::CSTIPI;
    else if (controle == EditCSOSN || controle == bbCSOSN) campo = TCampoConsultaEntrada::CSOSN;
    else if (controle == EditCSTPisCofins || controle == bbCSTPISCOFINS) campo = TCampoConsultaEntrada::CSTPisCofins;
    else if (controle == EditCFOP || controle == bbCFOP) {
        campo = TCampoConsultaEntrada::CFOP;
        c.OrigemCFOP = OrigemCFOPEntrada(c.Parceiro, EmpresaAtual);
    } else if (controle == DBEdit23) campo = TCampoConsultaEntrada::NotaDevolucao;
    else if (controle == DBEdit25 || controle == bbTDVNF) campo = TCampoConsultaEntrada::MotivoDevolucao;
    else if (controle == DBEditRca || controle == bbrca) campo = TCampoConsultaEntrada::RCA;
    else if (controle == EditContaCod || controle == bbConta) campo = TCampoConsultaEntrada::Conta;
    else if (controle == EditCentroCustoCod || controle == bbCentroCusto) campo = TCampoConsultaEntrada::CentroCusto;
    else return {};
    // The query and its extra values belong together: the values are put on the matching
    // TCriadorLookup before the text is returned, so they are in place when that text is run.
    const TSQLConsultaEntrada s = ObterSQLConsultaEntrada(campo, tipo, c);
    // the values after the code or pattern go to the binder of the box or of the button
    for (auto *l : findChildren<TCriadorLookup *>())
        if (l->Controle == controle || l->Botao == controle) l->ParametrosAdicionais = s.Parametros;
    return s.SQL;
}

// Connects the buttons, the pages' controls and the focus handling. Called once, from the
// constructor: a second call would run each action twice per click.
void TFormNF::ligar()
{
    // Runs the action inside ExecutarTratandoExcecao, because an exception must not pass through
    // Qt's event loop.
    const auto acao = [this](QAbstractButton *b, auto f) { connect(b, &QAbstractButton::clicked, this, [this, f] { ExecutarTratandoExcecao([this, f] { f(); }); }); };
    acao(tbNovo, [this] { Novo(); });
    acao(tbGravar, [this] { Gravar(); });
    acao(tbBuscar, [this] { Buscar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // a saved invoice is not changed here
    connect(tbAlterar, &QPushButton::clicked, this, [this] { exigirDireito(TDireito::Alterar); });
    // Code of the loaded invoice, or 0 when the dataset is closed or empty; the actions receive
    // that 0 as it is.
    const auto nota = [this] { return m_lanc->QueryNF.ativo() && !m_lanc->QueryNF.vazio() ? m_lanc->QueryNF.campo(QStringLiteral("nfcod")).inteiro() : 0; };
    acao(tbExcluir, [this, nota] {
        if (!exigirDireito(TDireito::Excluir)) return;
        const int nf = nota();
        executarAcaoEntrada(QStringLiteral("excluir"), nf);
        // a deleted invoice leaves the window empty
        if (nf > 0 && ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nf)).trimmed() == QLatin1String("EX")) {
            for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
            CarregarNota(0);
        }
    });
    // off while printing; back on when the print ends normally
    acao(tbImprimir, [this, nota] {
        tbImprimir->setEnabled(false);
        executarAcaoEntrada(QStringLiteral("imprimir"), nota());
        tbImprimir->setEnabled(true);
    });
    acao(tbAtualizar, [nota] { executarAcaoEntrada(QStringLiteral("atualizar"), nota()); });
    acao(tbAjuda, [] { AbrirTopicoAjuda(53); });
    acao(tbEntradaFrete, [] { AbrirRotinaPorChave(QStringLiteral("frmcfrete_ent")); });
    acao(sbaddfor, [] { AbrirRotinaPorChave(QStringLiteral("formforn")); });
    acao(sbaddpro, [] { AbrirRotinaPorChave(QStringLiteral("formpro")); });
    acao(BitBtn2, [this] {
        try {
            validarPedido();
        } catch (const Abortar &) {
            // An aborted check is no error here: its reasons are in the memo and the click ends
            // quietly. Other exceptions go on to the wrapper in acao.
            mostrarMemo();
        }
    });
    // the import may create the supplier's products
    protegerAcao(bbCapturarXML, TDireito::Incluir);
    acao(bbCapturarXML, [this] { ImportarXMLFornecedor(); });

    ligarCabecalho();
    connect(DBEdit28, &QLineEdit::editingFinished, this, [this] {
        // Written only while QueryNFE is in edit state. Gravar copies the key again, because a
        // save by shortcut can come before this box loses the focus.
        if (m_editando && m_lanc->QueryNFE.editando()) m_lanc->QueryNFE.campo(QStringLiteral("nfechave")).definirValor(DBEdit28->text());
    });

    ligarItens();
    ligarParcelas();
    ligarDespesas();
    // the focus leaving a typing panel (items, other documents, instalments) empties it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        if (!antes || !isAncestorOf(antes)) return;
        auto *itens = findChild<QGroupBox *>(QStringLiteral("PanelProduto"));
        auto *despesas = findChild<QWidget *>(QStringLiteral("Panel5"));
        auto *parcelas = findChild<QWidget *>(QStringLiteral("TabSheet4"));
        // True when the old control was inside the panel and the new one is not; moving between
        // two boxes of one panel is no exit.
        const auto saiu = [&](QWidget *painel) { return painel && painel->isAncestorOf(antes) && !painel->isAncestorOf(depois); };
        // the window losing the keyboard to a dialog of its own (a list, a question) or to
        // another window is not leaving the panel: the focus comes back to it
        if (!depois || !isAncestorOf(depois)) return;
        if (saiu(itens)) limparPainel();
        if (saiu(despesas)) limparPainelDespesa();
        if (saiu(parcelas)) {
            for (QLineEdit *e : {EditCprpgCod, EditTCCod, EditTCDes, EditCprpgValor, MkVenc}) e->clear();
            m_parcelaPerguntada.clear();
        }
    });
    // leaving a page empties its typing panel
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int) {
        limparPainelDespesa();
        for (QLineEdit *e : {EditCprpgCod, EditTCCod, EditTCDes, EditCprpgValor, MkVenc}) e->clear();
        m_parcelaPerguntada.clear();
    });
}

// Opens or locks the window. General enabling by editando comes first, then the rules of the
// operation narrow it. The later blocks must stay after the big list: it enables the instalment
// boxes, for example, and ParcelasHabilitadas may close them again.
void TFormNF::definirEdicao(bool editando)
{
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && m_lanc->QueryNF.ativo() && !m_lanc->QueryNF.vazio());
    tbAlterar->setEnabled(false);
    tbEntradaFrete->setEnabled(!editando);
    tbBuscar->setEnabled(!editando);
    const bool carregada = !editando && m_lanc->QueryNF.ativo() && !m_lanc->QueryNF.vazio();
    tbImprimir->setEnabled(carregada);
    tbAtualizar->setEnabled(carregada);
    cbModelo->setEnabled(editando);
    bbCapturarXML->setEnabled(editando);
    // The panel is found by its object name and used without a test, so it must be built before
    // this runs and keep the name PanelProduto.
    for (auto *w : findChild<QGroupBox *>(QStringLiteral("PanelProduto"))->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)) w->setEnabled(editando);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{bbTC, bbTDVNF, bbTCOD, bbOpNF, bbCentroCusto, bbConta, bbForn, bbCFOP, bbCST, bbCSOSN, bbCSTIPI,
                                                       bbForn2, bbOpNF2, bbrca, EditCprpgCod, EditTCCod, EditCprpgValor, MkVenc, EditTCODCod, MKDEmi,
                                                       MKDSaid, MKVencDesp, EditCentroCustoCod, EditContaCod, DBEditOPNFCod, DBEditNFNum, DBEditNFSerie,
                                                       DBEdit6, DBEdit7, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, EditNFODObs, DBEdit28})
        w->setEnabled(editando);
    for (const auto &c : kCamposCabecalhoNF) (this->*c.caixa)->setReadOnly(!editando);
    EditCNPJ->setReadOnly(!editando);
    Mnfobs->setReadOnly(!editando);
    // the order box opens only for an operation that asks for an order
    const bool pedido = m_lanc->PedidoHabilitado();
    DBEditPed->setReadOnly(!pedido);
    LabelPed->setEnabled(pedido);
    bbPed->setEnabled(pedido);
    DBRadioGroupTf->setEnabled(editando && !m_lanc->Operacao.flagPedido);
    const bool parcelas = editando && m_lanc->ParcelasHabilitadas();
    for (QWidget *w : std::initializer_list<QWidget *>{EditCprpgCod, EditTCCod, EditCprpgValor, MkVenc, bbTC}) w->setEnabled(parcelas);
    // Number and series are typed only when m_lanc leaves them open; otherwise the boxes are
    // read-only, and Gravar skips read-only boxes in its text check.
    const bool numero = editando && m_lanc->NumeroEditavel();
    DBEditNFNum->setReadOnly(!numero);
    DBEditNFSerie->setReadOnly(!numero);
}

// Starts an empty invoice. m_lanc is reset first, then the controls and what was kept from the
// previous invoice, and operation 0 takes the place of the old operation. definirEdicao comes
// after that, because it reads the operation's rules.
void TFormNF::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_lanc->Novo();
    PageControl->setCurrentIndex(0);
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
    Mnfobs->clear();
    RichEdit1->clear();
    RichEditXML->clear();
    // Otherwise the XML files of the previous invoice would go along with the next save.
    m_xmlsImportados.clear();
    m_cnpjAoEntrar.clear();
    m_lookupOp->CodigoAoEntrar.clear();
    m_lanc->AplicarOperacao(0);
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    mostrarDespesas();
    mostrarTotais();
    definirEdicao(true);
    // After definirEdicao, because a disabled box does not take the focus.
    DBEditOPNFCod->setFocus();
}

// Finds the control by object name, brings its page to the front and then focuses it, since a box
// on a hidden page cannot take the keyboard. A name that matches no control does nothing.
void TFormNF::focarCaixa(const QString &nome)
{
    auto *w = findChild<QWidget *>(nome);
    if (!w) return;
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->widget(i)->isAncestorOf(w)) PageControl->setCurrentIndex(i);
    w->setFocus();
}

// Draws the totals m_lanc already holds and asks it for the instalments' difference; nothing is
// added up here, so m_lanc must be up to date before the call.
void TFormNF::mostrarTotais()
{
    const TTotaisItensEntrada &t = m_lanc->Totais;
    const std::pair<QLabel *, Decimal> v[] = {{lbTotalBCICMS, t.BCICMS},   {lbTotalVLICMS, t.VLICMS},       {lbTotalBCICMSST, t.BCICMSST},
                                              {lbTotalVLICMSST, t.VLICMSST}, {lbTotalFrete, t.Frete},       {lbTotalSeguro, t.Seguro},
                                              {lbTotalDesconto, t.Desconto}, {lbTotalIsento, t.Isento},     {lbTotalIPI, t.IPI},
                                              {lbTotalVlProdutos, t.VlProdutos}, {lbTotalDespNaoRateadas, t.DespNaoRateadas}};
    for (const auto &[l, d] : v) l->setText(moedaEntrada(d));
    lbTotalParcelas->setText(moedaEntrada(m_lanc->TotalParcelas));
    lbDifTotalNF->setText(moedaEntrada(m_lanc->DiferencaParcelas()));
    lbTotalNFOD->setText(moedaEntrada(m_lanc->TotalDespesas));
}

// Runs the order validation for the Validar button and, as a callback, for the save. The memo is
// drawn on success and on failure alike, since the reasons are in it; an exception then goes on to
// the caller unchanged.
bool TFormNF::validarPedido()
{
    bool aba = false;
    try {
        // aba comes back true when the validation page is to be opened. It is read in the catch as
        // well, so it counts even if the validation throws after setting it.
        const bool resultado = ValidarEntradaPedidoCompra(*m_lanc, &aba);
        mostrarMemo();
        if (aba) PageControl->setCurrentIndex(4);
        return resultado;
    } catch (...) {
        mostrarMemo();
        if (aba) PageControl->setCurrentIndex(4);
        throw;
    }
}

void TFormNF::mostrarMemo()
{
    RichEdit1->setPlainText(m_lanc->MemoValidacao.join(QLatin1Char('\n')));
}

// Saves in stages, each able to stop with editing still on: the typed texts, ConferirPostagem, the
// code in the focused box, then the write. FormClose reads m_editando to learn whether it worked.
void TFormNF::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (!m_editando) return;
    // a header box typed with what is no amount or number (its exit refused it, or the save's
    // shortcut left it unread): nothing is read into the invoice nor written
    for (const auto &c : kCamposCabecalhoNF) {
        QLineEdit *e = this->*c.caixa;
        // Dates are left out of this text check, and so are boxes the user could not type in.
        if (c.data || e->isReadOnly() || !e->isEnabled()) continue;
        if (textoValidoCabecalhoNF(m_lanc->QueryNF.campo(QLatin1String(c.coluna)), e->text().trimmed())) continue;
        MostrarMensagem(kValorInvalidoCabecalhoNF, tmAdvertencia);
        focarCaixa(e->objectName());
        return;
    }
    // These boxes are copied before ConferirPostagem, so the check works on what is on screen.
    m_lanc->CentroCusto = EditCentroCustoCod->text().toInt();
    m_lanc->Conta = EditContaCod->text().toInt();
    m_lanc->Modelo = cbModelo->currentText();
    if (m_lanc->QueryNFE.editando()) m_lanc->QueryNFE.campo(QStringLiteral("nfechave")).definirValor(DBEdit28->text());
    const auto recusa = m_lanc->ConferirPostagem();
    // Redrawn before looking at the refusal, so a refused invoice also shows its items, totals and
    // memo as the check left them.
    mostrarItens();
    mostrarTotais();
    mostrarMemo();
    if (recusa) {
        MostrarMensagem(recusa->Silenciosa ? QStringLiteral("Operation aborted") : recusa->Mensagem, tmAdvertencia);
        if (!recusa->Campo.isEmpty()) {
            // Campo can be a header column, one of three columns mapped by hand, or the object
            // name of a control. The header table is tried first; a name that fits nothing moves
            // no focus.
            for (const auto &c : kCamposCabecalhoNF)
                if (recusa->Campo == QLatin1String(c.coluna)) {
                    focarCaixa((this->*c.caixa)->objectName());
                    return;
                }
            if (recusa->Campo == QLatin1String("nfechave")) focarCaixa(QStringLiteral("DBEdit28"));
            else if (recusa->Campo == QLatin1String("nfparcod")) focarCaixa(QStringLiteral("EditCNPJ"));
            else if (recusa->Campo == QLatin1String("nfopnfcod")) focarCaixa(QStringLiteral("DBEditOPNFCod"));
            else focarCaixa(recusa->Campo);
        }
        return;
    }
    // the code in the active control must name a record
    try {
        // A save by shortcut happens with the box still focused, so the code just typed in it is
        // looked up here, before anything is written.
        ValidarCodigoExistente(QApplication::focusWidget(), [this](QWidget *c, int tipo, QString &sql) { sql = ObterSQLConsulta(c, tipo); });
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    int nfcod = 0;
    // An installed save takes over the whole write and gets only m_lanc: no XML files, progress
    // bar or wait window. Its exceptions are not caught here; they pass to the wrapper around the
    // caller with editing still on.
    if (gravacaoEntrada()) {
        nfcod = gravacaoEntrada()(*m_lanc);
    } else {
        TServicoGravacaoEntrada gravacao(*m_lanc);
        // ConferirPostagem has already run above, so the service is told not to check again.
        gravacao.Conferir = false;
        gravacao.XMLs = m_xmlsImportados;
        // Goes through this window's validarPedido, so a failed order check also fills the memo
        // and may open its page.
        gravacao.ValidarPedido = [this] { return validarPedido(); };
        gravacao.IniciarProgresso = [this](int passos) {
            pBImportar->setRange(0, passos);
            pBImportar->setValue(0);
            pBImportar->setVisible(true);
        };
        gravacao.AvancarProgresso = [this] {
            pBImportar->setValue(pBImportar->value() + 1);
            // Lets the bar repaint during the save while clicks and keys are held back, so no
            // second save can be started from inside this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        // Hides the bar when the block ends, whichever return or exception ends it.
        struct Esconde {
            QProgressBar *p;
            ~Esconde() { p->setVisible(false); }
        } esconde{pBImportar};
        try {
            // "Processando Dados" while the save runs, closed whatever happens
            struct Aguarde {
                Aguarde() { MostrarAguarde(agProcessando); }
                ~Aguarde() { FecharAguarde(); }
            };
            {
                // The inner block closes the wait window before any of the messages below appears.
                Aguarde aguarde;
                nfcod = gravacao.Gravar();
            }
            // Only after a good save; a refused one keeps the files for the next try.
            m_xmlsImportados.clear();
            if (!gravacao.AvisoArquivoXML.isEmpty()) MostrarMensagem(gravacao.AvisoArquivoXML, tmAdvertencia);
        } catch (const Abortar &) {
            FecharAguarde();
            mostrarMemo();
            MostrarMensagem(QStringLiteral("Operation aborted"), tmAdvertencia);
            return;
        } catch (const Excecao &e) {
            mostrarMemo();
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            return;
        }
    }
    definirEdicao(false);
    CarregarNota(nfcod);
    MostrarMensagem(TServicoGravacaoEntrada::MensagemSucesso(), tmInformacao);
}

// Shows a stored invoice with editing off; code 0 leaves the window without one. Account and cost
// centre are worked out before AplicarOperacao and written to the boxes after it, because it puts
// the operation's defaults there.
void TFormNF::CarregarNota(int nfcod)
{
    m_lanc->Carregar(nfcod);
    EditCNPJ->setText(m_lanc->Descricoes.CNPJ);
    EditForDes->setText(m_lanc->Descricoes.Nome);
    EditForFan->setText(m_lanc->Descricoes.Fantasia);
    EditOpNFDes->setText(m_lanc->Descricoes.Operacao);
    EditTDVNFDes->setText(m_lanc->Descricoes.MotivoDes);
    EditTDVNFPenalidade->setText(m_lanc->Descricoes.MotivoPenalidade);
    EditRcaDes->setText(m_lanc->Descricoes.RcaDes);
    DBEditOPNFCod->setText(m_lanc->operacao() > 0 ? QString::number(m_lanc->operacao()) : QString());
    Mnfobs->setPlainText(m_lanc->Observacao);
    // the invoice's account and cost centre (else those of its payables), shown after the
    // operation has put its defaults in the boxes
    int centro = m_lanc->CentroCusto, conta = m_lanc->Conta;
    // Only what the invoice lacks is taken from its first payable by cprcod. With account 12 and
    // no cost centre on the invoice, the cost centre comes from cpr and the account stays 12.
    if (nfcod > 0 && (centro <= 0 || conta <= 0)) {
        auto c = AbrirConsulta(QStringLiteral("select cpr_conta_id, cpr_cc_id from cpr where cprnfcod = :0 order by cprcod limit 1"), nfcod);
        if (!c->vazia()) {
            if (centro <= 0) centro = c->inteiro(QStringLiteral("cpr_cc_id"));
            if (conta <= 0) conta = c->inteiro(QStringLiteral("cpr_conta_id"));
        }
    }
    AplicarOperacao();
    if (nfcod > 0) {
        m_lanc->CentroCusto = centro;
        m_lanc->Conta = conta;
        EditCentroCustoCod->setText(centro > 0 ? QString::number(centro) : QString());
        EditCentroCustoDes->setText(centro > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select cc_descricao from centro_custo where cc_id = :0"), centro)) : QString());
        EditContaCod->setText(conta > 0 ? QString::number(conta) : QString());
        EditContaDes->setText(conta > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select conta_descricao from conta where conta_id = :0"), conta)) : QString());
    }
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    mostrarDespesas();
    mostrarTotais();
    definirEdicao(false);
}

// Offers the invoices and loads the one picked; it does nothing during editing, when loading would
// throw away what was typed.
void TFormNF::Buscar()
{
    if (m_editando) return;
    // entry invoices of the company, not deleted, by number (every value bound)
    TDataSet escolhida(QStringLiteral("select nfcod from nf where nfcod = :0"));
    TFonteDados fonte(&escolhida);
    // nfnum is cast to text so that like can match a part of it, and the starting % matches any
    // number. :1 is the company.
    const TFiltroSQL sql{QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, parcnpjcpf as CNPJ, pardes as Razao, nfcadhorario, nfvl, nfcadusuparcod "
                                        "from nf join par on cast(nfnum as varchar(254)) like :0 and nfempparcod = :1 and parcod = nfparcod "
                                        "join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and nfsta <> 'EX' order by nfnum"),
                         {QStringLiteral("%"), EmpresaAtual}};
    if (!PesquisarReabrir(sql, &fonte) || !escolhida.ativo() || escolhida.vazio()) return;
    const int nfcod = escolhida.campo(QStringLiteral("nfcod")).inteiro();
    CarregarNota(nfcod);
    DBEditOPNFCod->setFocus();
}

// Escape during editing offers to give the invoice up. The key is cleared before the question, so
// it is used up whichever answer comes; answering no leaves everything as typed.
void TFormNF::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_lanc->Cancelar();
            for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
            mostrarItens();
            mostrarParcelas();
            mostrarDespesas();
            definirEdicao(false);
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Gives some boxes their own meaning for space, Enter and unwanted characters. Setting tecla to an
// empty QChar swallows the key, and what is not handled goes to the base class.
void TFormNF::FormKeyPress(QObject *sender, QChar &tecla)
{
    // a space opens the list of the product and party boxes; the product code takes digits only
    if (focusWidget() == Edit10 && tecla == QChar(u' ')) {
        tecla = QChar();
        ExecutarTratandoExcecao([this] { ListarProdutos(); });
        return;
    }
    if (focusWidget() == EditCNPJ && tecla == QChar(u' ')) {
        tecla = QChar();
        ExecutarTratandoExcecao([this] { ListarFornecedores(); });
        return;
    }
    // The digits rule holds only while bbPro reads Pro.; with another caption letters are let
    // through. isPrint keeps Backspace and Enter out of the test, so they still work.
    if (focusWidget() == Edit10 && bbPro->text() == QLatin1String("Pro.") && tecla.isPrint() && !tecla.isDigit()) {
        tecla = QChar();
        return;
    }
    // the instalment's number, value and due date take digits and the comma only
    if ((focusWidget() == MkVenc || focusWidget() == EditCprpgCod || focusWidget() == EditCprpgValor) && tecla.isPrint() && !tecla.isDigit()
        && tecla != QChar(u',')) {
        tecla = QChar();
        return;
    }
    if (tecla == QChar(13) || tecla == QChar(10)) {
        QWidget *foco = focusWidget();
        // Enter in the last box of an item adds it, and that box depends on the operation:
        // EditQtde for type AJ, EditDespNRat for the rest.
        const bool ajuste = m_lanc->tipoOperacao() == QLatin1String("AJ");
        if (foco == MKVencDesp) {
            tecla = QChar();
            ExecutarTratandoExcecao([this] { IncluirDespesa(); });
            return;
        }
        if (foco == MkVenc) {
            tecla = QChar();
            ExecutarTratandoExcecao([this] { IncluirParcela(); });
            return;
        }
        if ((!ajuste && foco == EditDespNRat) || (ajuste && foco == EditQtde)) {
            tecla = QChar();
            ExecutarTratandoExcecao([this] { IncluirItem(); });
            return;
        }
    }
    TFormBase::FormKeyPress(sender, tecla);
}

// Closing during editing asks first: cancel keeps the window open, yes saves, and no cancels the
// entry in m_lanc before the window goes.
void TFormNF::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            ExecutarTratandoExcecao([this] { Gravar(); });
            // Gravar reports nothing back, so editing still on after it means the save was refused
            // or failed; the window then stays open.
            if (m_editando) {
                acao = TAcaoFechar::caNone;
                return;
            }
        } else {
            m_lanc->Cancelar();
            definirEdicao(false);
        }
    }
    TFormBase::FormClose(sender, acao);
}

// Stores the product mode for the next window, reading it from bbPro before the base class
// finishes the destruction.
void TFormNF::FormDestroy(QObject *sender)
{
    GravarRegistroUsuario(kRegistroModoEntrada, bbPro->text());
    TFormBase::FormDestroy(sender);
}
