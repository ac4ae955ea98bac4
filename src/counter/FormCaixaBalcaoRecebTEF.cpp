/*
 * Takes one cash desk order from billing to receipt, as a dialog with a stack of pages: choice of
 * fiscal document, NF-e progress, receipt and settled documents. The printed invoice and the NF-e
 * are billed here through RealizarFaturamento, which leaves the invoice code in the hidden
 * EditNFCod; the NF-e steps, the receipt and the list of settled documents read it from there. The
 * fiscal coupon takes another path: the order is handed to the point of sale and the dialog
 * closes. On the receipt page m_receb holds the state, and handlers change it first and then
 * redraw the grids, totals and proposed payment from it. Once m_receb is no longer open, the
 * settled documents are shown.
 */
#include "counter/FormCaixaBalcaoRecebTEF.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/search/PesquisarCodigo.h"

#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "edocs/nfe/DMNFe.h"
#include "framework/text/TextoParaValor.h"
#include "counter/FormCaixaBalcaoRecebDetTEF.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// These indices follow the order of the PageControl1->addWidget calls in the constructor, so
// moving a page there means changing them too. The fourth page has no constant; it is reached as
// the last one of the stack.
constexpr int kPaginaFaturamento = 0, kPaginaProgresso = 1, kPaginaRecebimento = 2;

// The invoice as the NF-e data module takes it, marked "X" (at most one row).
const char *const kSQLNotaAssistente =
    "select nfcod, cast('X' as varchar(1)) as \"check\", "
    "cast(nfempparcod || '' || nfparcod || '' || nfnum || '' || nfserie as varchar(20)) as nfchave, "
    "cast(trim(nfnum || '-' || nfserie) as varchar(20)) as nfnum, nfnum as numnf, parcod, pardes, parcnpjcpf, paremail, "
    "case when cliparcod is not null then cli_ie_ent else parierg end as inscricao, mundes, munufsigla as ufsigla, "
    "nfdtemi, round(nfvl, 2) as nfvl, nfserie, nfparcod, nfempparcod, nfsta, "
    "nfe_xml_id, nfe_xml_id_dpec, nfe_xml_id_fsda, nfechave, nfechave_dpec, nfechave_fsda, "
    "nfe_infprot_nprot, nfe_infprot_dhrecbto, nfe_infprot_msg, nfe_infcanc_nprot, nfe_infcanc_dhrecbto, nfe_infcanc_msg, "
    "nfe_infdeneg_nprot, nfe_infdeneg_dhrecbto, nfe_infdeneg_msg, nfe_infinut_nprot, nfe_infinut_dhrecbto, nfe_infinut_msg, "
    "opnfcod || ' - ' || opnftopnfcod as operacao "
    "from nf "
    "left join nfe on nfenfcod = nfcod "
    "join opnf on opnfcod = nfopnfcod and trim(opnfesp) = 'NF' and opnfsta in ('C', 'GC') and opnftopnfcod <> 'AJ' and nftipoemissao = 'P' "
    "join par on parcod = nfparcod "
    "left join cli on cliparcod = parcod "
    "left join mun on muncod = coalesce(climuncodent, parmuncod) "
    "where nfcod = :0 and nfempparcod = :1 limit 1";

QPushButton *BotaoAssistente(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // In a QDialog an auto-default button would be pressed by Enter. Enter in EditDocV posts the
    // payment, so it must not also trigger a button.
    b->setAutoDefault(false);
    return b;
}

// Puts the label in row 0 and the edit in row 1 of the same grid column. Fields are read-only
// unless the caller passes false, so a field the user may type in has to say so. A column number
// may be skipped to leave room: the cash box uses 0 for the code and 2 for the description, with
// the "..." button in 1.
QLineEdit *EditAssistente(QWidget *pai, QGridLayout *g, int coluna, const char *nome, const char *rotulo, bool leitura = true)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    g->addWidget(new QLabel(QString::fromUtf8(rotulo), pai), 0, coluna);
    g->addWidget(e, 1, coluna);
    return e;
}

// The grid starts with no rows and takes its column count from the titles. Cells can't be edited,
// since they are a copy of the data; changes go through the double click handlers and a redraw.
QTableWidget *GradeAssistente(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// Any answer other than mrYes counts as a refusal, so callers can simply return on false.
bool ConfirmarAssistente(const char *texto) { return MostrarMensagem(QString::fromUtf8(texto), tmConfirmacao) == mrYes; }

} // namespace

// Builds the widgets first, then fills in the sale and the point-of-sale settings, and connects
// most of the signals last. m_progresso gets a callback that shows its messages through
// MostrarMensagem and returns the user's answer.
TFormCaixaBalcaoRecebTEF::TFormCaixaBalcaoRecebTEF(const TPedidoCaixa &pedido, QWidget *pai)
    : QDialog(pai), m_pedido(pedido), m_progresso([](const QString &t, int tipo) { return MostrarMensagem(t, tipo); })
{
    setObjectName(QStringLiteral("FormCaixaBalcaoRecebTEF"));
    setWindowTitle(QStringLiteral("Recebimento Caixa Balcão"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("RECEBIMENTO CAIXA BALCÃO [v16.11.03.01]"), this));
    auto *dados = new QGroupBox(QStringLiteral("Dados da Venda"), this);
    auto *gd = new QGridLayout(dados);
    EditPvCod = EditAssistente(dados, gd, 0, "EditPvCod", "Pedido");
    EditCliDes = EditAssistente(dados, gd, 1, "EditCliDes", "Cliente");
    EditRcaDes = EditAssistente(dados, gd, 2, "EditRcaDes", "Vendedor");
    EditPlPgDes = EditAssistente(dados, gd, 3, "EditPlPgDes", "Plano de Pagamento");
    EditNFnum = EditAssistente(dados, gd, 4, "EditNFnum", "Nota Fiscal");
    EditOpnf = EditAssistente(dados, gd, 5, "EditOpnf", "Operação");
    // Placed in no layout and kept hidden: it carries the invoice code from RealizarFaturamento to
    // the later steps. While it is empty, toInt() gives 0.
    EditNFCod = new QLineEdit(dados);
    EditNFCod->setObjectName(QStringLiteral("EditNFCod"));
    EditNFCod->setVisible(false);
    v->addWidget(dados);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);

    // page 0: the three choices and the point-of-sale settings
    auto *faturamento = new QWidget(PageControl1);
    auto *vf = new QVBoxLayout(faturamento);
    auto *botoes = new QHBoxLayout;
    bbNF = BotaoAssistente(faturamento, "bbNF", "1-&NF");
    bbNFE = BotaoAssistente(faturamento, "bbNFE", "2-&NFe");
    bbECF = BotaoAssistente(faturamento, "bbECF", "3-&Cupom Fiscal");
    for (QPushButton *b : {bbNF, bbNFE, bbECF}) {
        b->setMinimumHeight(48);
        botoes->addWidget(b);
    }
    vf->addLayout(botoes);
    auto *ecf = new QGroupBox(QStringLiteral("Configurações ECF"), faturamento);
    auto *ge = new QGridLayout(ecf);
    EditHost = EditAssistente(ecf, ge, 0, "EditHost", "Host", false);
    EditPorta = EditAssistente(ecf, ge, 1, "EditPorta", "Porta", false);
    vf->addWidget(ecf);
    MemoRetTCP = new QPlainTextEdit(faturamento);
    MemoRetTCP->setObjectName(QStringLiteral("MemoRetTCP"));
    MemoRetTCP->setReadOnly(true);
    vf->addWidget(MemoRetTCP, 1);
    auto *rodape = new QHBoxLayout;
    bbCancelarEnvio = BotaoAssistente(faturamento, "bbCancelarEnvio", "Cancelar envio ao PDV");
    // Shown just while a send is running. Its click is connected in EnviarPedidoPDV, because
    // m_envio doesn't exist before that.
    bbCancelarEnvio->setVisible(false);
    bbCancelar1 = BotaoAssistente(faturamento, "bbCancelar1", "Cancelar");
    rodape->addWidget(bbCancelarEnvio);
    rodape->addStretch();
    rodape->addWidget(bbCancelar1);
    vf->addLayout(rodape);
    PageControl1->addWidget(faturamento);

    // page 1: NF-e progress
    auto *progresso = new QGroupBox(QStringLiteral("Progresso"), PageControl1);
    auto *vp = new QVBoxLayout(progresso);
    wbBobina = new QTextBrowser(progresso);
    wbBobina->setObjectName(QStringLiteral("wbBobina"));
    vp->addWidget(wbBobina, 1);
    PanelEnviarNota = new QWidget(progresso);
    PanelEnviarNota->setObjectName(QStringLiteral("PanelEnviarNota"));
    auto *hp = new QHBoxLayout(PanelEnviarNota);
    bbCancelar2 = BotaoAssistente(PanelEnviarNota, "bbCancelar2", "Cancelar");
    bbEnviarNFe = BotaoAssistente(PanelEnviarNota, "bbEnviarNFe", "Enviar  Nota");
    bbConsultar = BotaoAssistente(PanelEnviarNota, "bbConsultar", "Consultar");
    bbNFEProximo = BotaoAssistente(PanelEnviarNota, "bbNFEProximo", "Próximo ->");
    for (QPushButton *b : {bbCancelar2, bbEnviarNFe, bbConsultar, bbNFEProximo}) hp->addWidget(b);
    // More than a matter of display: CarregarRecebimento reads whether this panel is hidden to
    // decide if "<- Voltar" is offered. Code that leaves for the receipt page must set it
    // beforehand.
    PanelEnviarNota->setVisible(false);
    vp->addWidget(PanelEnviarNota);
    PageControl1->addWidget(progresso);

    // page 2: the receipt of the invoice's instalments
    auto *recebimento = new QWidget(PageControl1);
    auto *vr = new QVBoxLayout(recebimento);
    auto *caixa = new QGroupBox(QStringLiteral("Caixa"), recebimento);
    auto *gc = new QGridLayout(caixa);
    EditCxCod = EditAssistente(caixa, gc, 0, "EditCxCod", "Caixa", false);
    bbCx = new QToolButton(caixa);
    bbCx->setObjectName(QStringLiteral("bbCx"));
    bbCx->setText(QStringLiteral("..."));
    // Without focus the button doesn't take it from the edit, so a click on "..." doesn't make the
    // edit fire editingFinished with a half-typed code before the list opens.
    bbCx->setFocusPolicy(Qt::NoFocus);
    gc->addWidget(bbCx, 1, 1);
    EditCxDes = EditAssistente(caixa, gc, 2, "EditCxDes", "");
    vr->addWidget(caixa);
    DBGridCprpg = GradeAssistente(recebimento, "DBGridCprpg", {QStringLiteral(" "), QStringLiteral("D.Venc"), QStringLiteral("Cob"),
                                                               QStringLiteral("Cobrança"), QStringLiteral("Valor")});
    vr->addWidget(new QLabel(QStringLiteral("Parcelas a Efetivar"), recebimento));
    vr->addWidget(DBGridCprpg, 1);
    lbValorTotalCprpg = new QLabel(recebimento);
    lbValorTotalCprpg->setObjectName(QStringLiteral("lbValorTotalCprpg"));
    vr->addWidget(lbValorTotalCprpg);
    auto *efetivacao = new QGroupBox(QStringLiteral("Efetivação"), recebimento);
    auto *ge2 = new QGridLayout(efetivacao);
    ge2->addWidget(new QLabel(QStringLiteral("Dt. Venc"), efetivacao), 0, 0);
    EditDtVenc = new QDateEdit(efetivacao);
    EditDtVenc->setObjectName(QStringLiteral("EditDtVenc"));
    EditDtVenc->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ge2->addWidget(EditDtVenc, 1, 0);
    EditTCCod = EditAssistente(efetivacao, ge2, 1, "EditTCCod", "Cobrança", false);
    bbTC = new QToolButton(efetivacao);
    bbTC->setObjectName(QStringLiteral("bbTC"));
    bbTC->setText(QStringLiteral("..."));
    bbTC->setFocusPolicy(Qt::NoFocus);
    ge2->addWidget(bbTC, 1, 2);
    EditTCDes = EditAssistente(efetivacao, ge2, 3, "EditTCDes", "");
    EditDocV = EditAssistente(efetivacao, ge2, 4, "EditDocV", "Valor", false);
    BitBtn7 = BotaoAssistente(efetivacao, "BitBtn7", "Cheque CMC7 (F2)");
    ge2->addWidget(BitBtn7, 1, 5);
    vr->addWidget(efetivacao);
    DBGridDoc = GradeAssistente(recebimento, "DBGridDoc", {QStringLiteral("D.Venc"), QStringLiteral("Cob"), QStringLiteral("Cobrança"),
                                                           QStringLiteral("Valor")});
    vr->addWidget(DBGridDoc, 1);
    lbValorTotalDoc = new QLabel(recebimento);
    lbValorTotalDoc->setObjectName(QStringLiteral("lbValorTotalDoc"));
    vr->addWidget(lbValorTotalDoc);
    // The grid row is passed on as the position of the instalment. This holds because
    // MostrarRecebimento fills the grid in data set order, so a double click on the third row
    // passes 2.
    connect(DBGridCprpg, &QTableWidget::cellDoubleClicked, this, [this](int linha) { MarcarParcela(linha); });
    // Column 0 holds the marks, so its title marks or unmarks all instalments; the other titles
    // start a search in their column.
    connect(DBGridCprpg->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodasParcelas();
        else BuscarNaColunaTabela(DBGridCprpg, coluna, QStringLiteral("Busca de Parcelas"), QStringLiteral("Parcela não encontrada."));
    });
    connect(bbCx, &QToolButton::clicked, this, [this] { bbCxClick(); });
    connect(bbTC, &QToolButton::clicked, this, [this] { bbTCClick(); });
    // The filter lets eventFilter see the space key before these two edits insert it as text.
    for (QLineEdit *e : {EditCxCod, EditTCCod}) e->installEventFilter(this);
    connect(DBGridDoc, &QTableWidget::cellDoubleClicked, this, [this](int linha) { ExcluirDocumento(linha); });
    auto *totais = new QGroupBox(QStringLiteral("Totais"), recebimento);
    auto *gt = new QGridLayout(totais);
    EditTotal = EditAssistente(totais, gt, 0, "EditTotal", "TOTAL");
    EditTotalPago = EditAssistente(totais, gt, 1, "EditTotalPago", "TOTAL PAGO");
    EditResta = EditAssistente(totais, gt, 2, "EditResta", "RESTA");
    EditTroco = EditAssistente(totais, gt, 3, "EditTroco", "TROCO");
    vr->addWidget(totais);
    auto *rodapeRec = new QHBoxLayout;
    bbVoltar = BotaoAssistente(recebimento, "bbVoltar", "<- Voltar");
    bbCancelar5 = BotaoAssistente(recebimento, "bbCancelar5", "Cancelar");
    rodapeRec->addWidget(bbVoltar);
    rodapeRec->addStretch();
    rodapeRec->addWidget(bbCancelar5);
    vr->addLayout(rodapeRec);
    PageControl1->addWidget(recebimento);

    // page 3: the documents that settled the invoice
    auto *efetivadas = new QGroupBox(QStringLiteral("Parcelas Efetivadas"), PageControl1);
    auto *vef = new QVBoxLayout(efetivadas);
    DBGridDocEF = GradeAssistente(efetivadas, "DBGridDocEF", {QStringLiteral("D.Venc"), QStringLiteral("Parcela"), QStringLiteral("Cob"),
                                                              QStringLiteral("Cobrança"), QStringLiteral("Tipo"), QStringLiteral("Valor")});
    vef->addWidget(DBGridDocEF, 1);
    auto *totaisEf = new QGroupBox(QStringLiteral("Totais"), efetivadas);
    auto *gtf = new QGridLayout(totaisEf);
    EditEfTotal = EditAssistente(totaisEf, gtf, 0, "EditEfTotal", "TOTAL");
    EditEfTotalPago = EditAssistente(totaisEf, gtf, 1, "EditEfTotalPago", "TOTAL PAGO");
    EditEfResta = EditAssistente(totaisEf, gtf, 2, "EditEfResta", "RESTA");
    EditEfTroco = EditAssistente(totaisEf, gtf, 3, "EditEfTroco", "TROCO");
    vef->addWidget(totaisEf);
    BitBtn9 = BotaoAssistente(efetivadas, "BitBtn9", "&Concluir");
    vef->addWidget(BitBtn9);
    // Must stay the last page added, because CarregarParcelasEfetivadas selects count() - 1.
    PageControl1->addWidget(efetivadas);

    const TDadosVendaAssistente d = DadosVendaAssistente(m_pedido.pedido, m_pedido.empresa);
    EditPvCod->setText(QString::number(m_pedido.pedido));
    EditCliDes->setText(d.cliente);
    EditRcaDes->setText(d.vendedor);
    EditPlPgDes->setText(d.plano);
    // The stored host and port are just a starting value. EnviarPedidoPDV uses what the edits hold
    // at that moment, and done() writes it back when the dialog closes.
    const TConfiguracaoPDV pdv = LerConfiguracaoPDV();
    EditHost->setText(pdv.host);
    EditPorta->setText(pdv.porta);

    // Runs while an NF-e call is still busy in this thread. processEvents lets the browser
    // repaint, without which the lines would appear together at the end; the scroll bar is moved
    // to its maximum so that the newest line is in view.
    m_progresso.aoAdicionar = [this] {
        wbBobina->setHtml(m_progresso.html());
        wbBobina->verticalScrollBar()->setValue(wbBobina->verticalScrollBar()->maximum());
        QApplication::processEvents();
    };
    connect(bbNF, &QPushButton::clicked, this, [this] { bbNFClick(); });
    connect(bbNFE, &QPushButton::clicked, this, [this] { bbNFEClick(); });
    connect(bbECF, &QPushButton::clicked, this, [this] { bbECFClick(); });
    connect(bbCancelar1, &QPushButton::clicked, this, [this] {
        if (ConfirmarAssistente("Tem certeza que deseja cancelar essa ação?")) reject();
    });
    connect(bbCancelar2, &QPushButton::clicked, this, [this] {
        if (ConfirmarAssistente("Tem certeza que deseja cancelar essa ação?\r\nEssa nota ainda precisa ser enviada, consultada ou cancelada.")) reject();
    });
    connect(bbEnviarNFe, &QPushButton::clicked, this, [this] { EnviarNFe(); });
    connect(bbConsultar, &QPushButton::clicked, this, [this] { ConsultarNFe(); });
    // Goes on to the receipt without a protocol. The panel stays shown, so the receipt page offers
    // "<- Voltar" and the invoice can still be sent or consulted.
    connect(bbNFEProximo, &QPushButton::clicked, this, [this] {
        if (ConfirmarAssistente("Tem certeza que deseja pular essa etapa?\r\nEssa nota ainda precisa ser enviada ou consultada."))
            IrParaPagina(kPaginaRecebimento);
    });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { accept(); });
    connect(EditDocV, &QLineEdit::returnPressed, this, [this] { LancarPagamento(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { DetalharCheque(); });
    // Sets the index directly, since returning to the progress page needs no reload. The panel is
    // still shown there with its send and consult buttons.
    connect(bbVoltar, &QPushButton::clicked, this, [this] { PageControl1->setCurrentIndex(kPaginaProgresso); });
    connect(bbCancelar5, &QPushButton::clicked, this, [this] {
        if (ConfirmarAssistente("Tem certeza que deseja cancelar essa ação?\r\nAlgumas parcelas ainda precisam ser efetivadas.")) reject();
    });
    // Looks up the description for the typed code; text that isn't a number is looked up as 0.
    // QLineEdit doesn't emit editingFinished on setText, which is why code that sets EditTCCod or
    // EditCxCod emits the signal itself.
    connect(EditTCCod, &QLineEdit::editingFinished, this, [this] {
        EditTCDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), EditTCCod->text().toInt())));
    });
    connect(EditCxCod, &QLineEdit::editingFinished, this, [this] {
        EditCxDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select cxdes from cx where cxcod = :0"), EditCxCod->text().toInt())));
    });
    resize(900, 600);
}

// m_nfe owns a TDMNFe through a smart pointer, and destroying it needs the complete type, which is
// included here.
TFormCaixaBalcaoRecebTEF::~TFormCaixaBalcaoRecebTEF() = default;

// The page is switched before the receipt is loaded, and the order matters: CarregarRecebimento
// may itself move on to the settled documents when nothing is open, and a later setCurrentIndex
// would bring the user back to the receipt page.
void TFormCaixaBalcaoRecebTEF::IrParaPagina(int pagina)
{
    PageControl1->setCurrentIndex(pagina);
    if (pagina == kPaginaRecebimento) CarregarRecebimento();
}

// Bills with the operation found in EditOpnf, so the caller must set that first. Returns false
// when the user declines or no invoice code comes back, and then EditNFCod and EditNFnum keep
// their old text. Exceptions pass through to the caller, which shows them.
bool TFormCaixaBalcaoRecebTEF::RealizarFaturamento()
{
    if (!ConfirmarAssistente("Tem certeza que deseja realizar o faturamento?")) return false;
    const ResultadoFaturamentoCaixa r = FaturarPedidoAssistente(m_pedido, EditOpnf->text().toInt());
    // A code of 0 or less means there is no invoice to print, send or receive.
    if (r.notaFiscal <= 0) return false;
    EditNFCod->setText(QString::number(r.notaFiscal));
    EditNFnum->setText(QString::number(r.numero));
    return true;
}

// The operation is written to the order before billing, and a false result stops the process
// before an invoice exists. Printing needs the code that RealizarFaturamento has just stored, so
// it comes after.
void TFormCaixaBalcaoRecebTEF::bbNFClick()
{
    try {
        EditOpnf->setText(QString::number(kOperacaoNotaImpressa));
        if (!DefinirOperacaoAssistente(m_pedido.pedido, m_pedido.empresa, kOperacaoNotaImpressa))
            throw ErroCaixaBalcao(QStringLiteral("Pedido %1 não está mais disponível no caixa.").arg(m_pedido.pedido));
        if (!RealizarFaturamento()) return;
        AbrirGerenciadorImpressao(QStringLiteral("RASCUNHO_NF"), QStringLiteral("P_NFCOD=") + EditNFCod->text());
        // A printed invoice has no NF-e step to go back to. Hiding the panel before the page
        // change keeps "<- Voltar" off the receipt page.
        PanelEnviarNota->setVisible(false);
        IrParaPagina(kPaginaRecebimento);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Asks here, and RealizarFaturamento asks again before billing. After billing, the progress page
// is opened before the send starts, so that the user can follow the lines as they arrive.
void TFormCaixaBalcaoRecebTEF::bbNFEClick()
{
    if (!ConfirmarAssistente("Tem certeza que deseja imprimir Nota Fiscal Eletrônica?")) return;
    try {
        EditOpnf->setText(QString::number(kOperacaoNFe));
        if (!DefinirOperacaoAssistente(m_pedido.pedido, m_pedido.empresa, kOperacaoNFe))
            throw ErroCaixaBalcao(QStringLiteral("Pedido %1 não está mais disponível no caixa.").arg(m_pedido.pedido));
        if (!RealizarFaturamento()) return;
        PanelEnviarNota->setVisible(false);
        IrParaPagina(kPaginaProgresso);
        EnviarNFe();
    } catch (const Excecao &e) {
        // The current page tells how far the process got. On the progress page the invoice already
        // exists and the panel offers to send or consult it; on the first page billing hasn't
        // finished and there is nothing to send.
        if (PageControl1->currentIndex() == kPaginaProgresso) PanelEnviarNota->setVisible(true);
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCaixaBalcaoRecebTEF::EnviarNFe() { EnviarOuConsultarNFe(false); }
void TFormCaixaBalcaoRecebTEF::ConsultarNFe() { EnviarOuConsultarNFe(true); }

// Sending and consulting share this path and differ in a single call. Each way of failing shows
// PanelEnviarNota, so the user can try again, consult, skip or cancel on the same page.
void TFormCaixaBalcaoRecebTEF::EnviarOuConsultarNFe(bool consultar)
{
    const int nota = EditNFCod->text().toInt();
    // The query takes the invoice code as :0 and the company as :1. Its join on opnf narrows it
    // further, so an invoice of another kind of operation gives no row.
    TDataSet lista(QString::fromUtf8(kSQLNotaAssistente));
    lista.definirParametro(0, nota);
    lista.definirParametro(1, m_pedido.empresa);
    try {
        lista.abrir();
        // Clears the lines of an earlier attempt, both the stored ones and those on screen;
        // otherwise a retry would add to them.
        m_progresso.Limpar();
        wbBobina->clear();
        // Created on the first attempt and kept for the later ones. It is given the address of
        // m_progresso, so that member has to live as long as m_nfe uses it.
        if (!m_nfe) m_nfe = std::make_unique<TDMNFe>(QString(), &m_progresso);
        // Runs before a consultation as well as before a send. When it returns false, neither is
        // tried.
        if (!m_nfe->GerarNFe(lista, 0, QString(), QDateTime(), false)) {
            PanelEnviarNota->setVisible(true);
            return;
        }
        const bool ok = consultar ? m_nfe->ConsultarSituacaoNFe(lista) : m_nfe->EnviarNFe(lista, 0, QString(), QDateTime(), false);
        if (!ok) {
            PanelEnviarNota->setVisible(true);
            return;
        }
    } catch (const Excecao &e) {
        PanelEnviarNota->setVisible(true);
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // A true result from the call isn't enough to go on: the protocol is read back from the nfe
    // table. If it is empty or blank, the panel stays shown and the page doesn't change; if it is
    // filled, the panel is hidden and the receipt opens.
    const QString protocolo = ValorTexto(SelecionarValor(QStringLiteral("select nfe_infprot_nprot from nfe where nfenfcod = :0"), nota)).trimmed();
    PanelEnviarNota->setVisible(protocolo.isEmpty());
    if (!protocolo.isEmpty()) IrParaPagina(kPaginaRecebimento);
}

// Nothing is billed in this dialog on this path. The order is first delivered with
// EntregarPedidoPDV and then the point of sale is contacted, so a refused order causes no send.
void TFormCaixaBalcaoRecebTEF::bbECFClick()
{
    if (!ConfirmarAssistente("Tem certeza que deseja imprimir Cupom Fiscal?")) return;
    try {
        EditOpnf->setText(QString::number(kOperacaoCupomFiscal));
        // only an order still at the cash desk goes to the point of sale
        if (!EntregarPedidoPDV(m_pedido.pedido, m_pedido.empresa))
            throw ErroCaixaBalcao(QStringLiteral("Pedido %1 não está mais disponível no caixa.").arg(m_pedido.pedido));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // From here on the order has been handed over, so the dialog closes whatever the send brings;
    // the result just decides between an information and a warning.
    const ResultadoEnvioPDV r = EnviarPedidoPDV();
    const QString texto = m_envio ? m_envio->textoResultado() : QString();
    MostrarMensagem(texto, r == ResultadoEnvioPDV::Confirmado ? tmInformacao : tmAdvertencia);
    // The property stays on the dialog object after accept(), so whoever holds it can still read
    // it once exec() has returned.
    setProperty("recarregarFila", true);
    accept();
}

// Makes the signal-driven send look like a plain call: it starts the send, waits in a local event
// loop and returns the result. The window goes on handling events meanwhile, which is what makes
// the cancel button usable.
ResultadoEnvioPDV TFormCaixaBalcaoRecebTEF::EnviarPedidoPDV()
{
    // Created and connected once. Repeating the connections on a second send would write each
    // received line to MemoRetTCP twice.
    if (!m_envio) {
        m_envio = new TEnvioPedidoPDV(this);
        connect(m_envio, &TEnvioPedidoPDV::linhaRecebida, this, [this](const QString &l) { MemoRetTCP->appendPlainText(l); });
        connect(bbCancelarEnvio, &QPushButton::clicked, m_envio, &TEnvioPedidoPDV::cancelar);
    }
    // Starts from the stored settings, so that whatever else they hold is kept, and replaces the
    // host and port with the text on screen.
    TConfiguracaoPDV c = LerConfiguracaoPDV();
    c.host = EditHost->text();
    c.porta = EditPorta->text();
    QEventLoop espera;
    // Connected before iniciar() so that the end of the send can't be missed once the loop runs.
    // The loop is local, so this connection disappears with it on return.
    connect(m_envio, &TEnvioPedidoPDV::terminado, &espera, &QEventLoop::quit);
    // The local loop still delivers clicks. With these buttons disabled, the user can't start a
    // second send or another kind of billing while one is running.
    for (QPushButton *b : {bbNF, bbNFE, bbECF, bbCancelar1}) b->setEnabled(false);
    bbCancelarEnvio->setVisible(true);
    m_envio->iniciar(c);
    // The send may already have ended inside iniciar(). A quit() that comes before exec() has no
    // effect, so waiting without this test would leave the loop with nothing to end it.
    if (m_envio->resultado() == ResultadoEnvioPDV::EmAndamento) espera.exec();
    bbCancelarEnvio->setVisible(false);
    for (QPushButton *b : {bbNF, bbNFE, bbECF, bbCancelar1}) b->setEnabled(true);
    return m_envio->resultado();
}

// Returns true if a cash box was picked from the list. The signal is emitted by hand so that the
// description is looked up in the same way as for a typed code.
bool TFormCaixaBalcaoRecebTEF::bbCxClick()
{
    if (!PesquisarCodigoSemFonte({EditCxCod}, {EditCxDes},
                                 QStringLiteral("select cxcod as Código, cxdes as Descrição from cx where cast(cxdes as varchar(254)) like :0 order by cxdes")))
        return false;
    emit EditCxCod->editingFinished();
    return true;
}

// Works as bbCxClick does, for the charge type: a picked code goes through the editingFinished
// handler, and a closed list returns false without emitting it.
bool TFormCaixaBalcaoRecebTEF::bbTCClick()
{
    if (!PesquisarCodigoSemFonte({EditTCCod}, {EditTCDes},
                                 QStringLiteral("select tccod as Código, tcdes as Descrição from tc where cast(tcdes as varchar(254)) like :0 order by tcdes")))
        return false;
    emit EditTCCod->editingFinished();
    return true;
}

void TFormCaixaBalcaoRecebTEF::CarregarRecebimento()
{
    // the panel's own state: its page is already hidden behind "Recebimento"
    bbVoltar->setVisible(!PanelEnviarNota->isHidden());
    // Filled just when empty, so a cash box chosen earlier survives a trip through "<- Voltar".
    // The first choice is the box registered for the logged-in user.
    if (EditCxCod->text().trimmed().isEmpty()) {
        const int caixa = ValorInteiro(SelecionarValor(QStringLiteral("select funcxcod from fun where funparcod = :0"), ParceiroUsuarioLogado));
        if (caixa > 0) EditCxCod->setText(QString::number(caixa));
        emit EditCxCod->editingFinished();
        // no cash box of his own: the list
        if (caixa <= 0) bbCxClick();
    }
    try {
        m_receb.CarregarRecebimento(EditNFCod->text().toInt(), m_pedido.empresa);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    AtualizarRecebimento();
}

// For changes that can end the receipt: a load or a posted payment. The cheque data belongs to a
// single payment, so it is dropped here and the next document doesn't inherit its bank and number.
// MarcarParcela and ExcluirDocumento call MostrarRecebimento instead and keep it.
void TFormCaixaBalcaoRecebTEF::AtualizarRecebimento()
{
    m_cheque = {};
    MostrarRecebimento();
    if (!m_receb.Aberto()) CarregarParcelasEfetivadas();
}

// Rebuilds the whole page from m_receb, including the entry fields, so date, charge and value
// typed but not yet posted are replaced by the proposal.
void TFormCaixaBalcaoRecebTEF::MostrarRecebimento()
{
    // Written even when the receipt is closed, because CarregarParcelasEfetivadas copies these
    // four texts to its own page afterwards.
    EditTotal->setText(m_receb.Total().paraTextoBR(2));
    EditTotalPago->setText(m_receb.TotalPago().paraTextoBR(2));
    EditResta->setText(m_receb.Resta().paraTextoBR(2));
    EditTroco->setText(m_receb.Troco().paraTextoBR(2));
    // Both grids are emptied before the return below, so a closed receipt leaves no old rows
    // behind and its two list totals show zero.
    DBGridCprpg->setRowCount(0);
    DBGridDoc->setRowCount(0);
    lbValorTotalCprpg->setText(QStringLiteral("Valor Total: ") + (m_receb.Aberto() ? m_receb.TotalMarcado() : Decimal()).paraTextoBR(2));
    lbValorTotalDoc->setText(QStringLiteral("Valor Total: ") + (m_receb.Aberto() ? m_receb.TotalDocumentos() : Decimal()).paraTextoBR(2));
    if (!m_receb.Aberto()) return;
    TDataSet &p = m_receb.Desdobramento.Parcelas.Q;
    // Rows are appended in data set order, which keeps the grid row equal to the position that
    // MarcarParcela receives.
    for (p.primeiro(); !p.eof(); p.proximo()) {
        const int r = DBGridCprpg->rowCount();
        DBGridCprpg->insertRow(r);
        const QStringList t{p.campo(QStringLiteral("check")).texto(), p.campo(QStringLiteral("cprpgdvenc")).valor().toDate().toString(QStringLiteral("dd/MM/yyyy")),
                            p.campo(QStringLiteral("cprpgtccod")).texto(), p.campo(QStringLiteral("tcdes")).texto(),
                            p.campo(QStringLiteral("cprpgv")).decimal().paraTextoBR(2)};
        for (int c = 0; c < int(t.size()); ++c) DBGridCprpg->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    TDataSet &d = m_receb.Desdobramento.Documentos;
    // The documents data set may not be open yet; the grid then simply stays empty.
    if (d.ativo())
        for (d.primeiro(); !d.eof(); d.proximo()) {
            const int r = DBGridDoc->rowCount();
            DBGridDoc->insertRow(r);
            const QStringList t{d.campo(QStringLiteral("docdvenc")).valor().toDate().toString(QStringLiteral("dd/MM/yyyy")),
                                d.campo(QStringLiteral("doctccod")).texto(), d.campo(QStringLiteral("cobranca")).texto(),
                                d.campo(QStringLiteral("docv")).decimal().paraTextoBR(2)};
            for (int c = 0; c < int(t.size()); ++c) DBGridDoc->setItem(r, c, new QTableWidgetItem(t[c]));
        }
    // The proposal prefills the next payment: an invalid due date becomes today, and a charge type
    // of 0 leaves the field empty instead of showing "0".
    const TDocumentoRecebimento &prop = m_receb.Proposta;
    EditDtVenc->setDate(prop.vencimento.isValid() ? prop.vencimento : QDate::currentDate());
    EditTCCod->setText(prop.cobranca > 0 ? QString::number(prop.cobranca) : QString());
    emit EditTCCod->editingFinished();
    EditDocV->setText(prop.valor.paraTextoBR(2));
    // With the focus on the value, Enter alone accepts the proposed payment through
    // LancarPagamento.
    EditDocV->setFocus();
}

// Redraws after an error too, so that the marks on screen are those m_receb really holds.
void TFormCaixaBalcaoRecebTEF::MarcarParcela(int linha)
{
    try {
        m_receb.MarcarParcela(linha);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    MostrarRecebimento();
}

// The title of column 0 serves as the memory of the switch. With " " a click marks all and the
// title becomes "X"; with "X" the next click unmarks all and it goes back to " ".
void TFormCaixaBalcaoRecebTEF::MarcarTodasParcelas()
{
    QTableWidgetItem *titulo = DBGridCprpg->horizontalHeaderItem(0);
    const bool marcar = !titulo || titulo->text() != QLatin1String("X");
    try {
        m_receb.MarcarTodas(marcar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    if (titulo) titulo->setText(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    MostrarRecebimento();
}

// Returns true after a deletion, and false if the user declines or an error was shown.
bool TFormCaixaBalcaoRecebTEF::ExcluirDocumento(int linha)
{
    try {
        // Checked before the question, so the user isn't asked to confirm a deletion that would
        // then be refused; a refusal arrives as an exception.
        m_receb.VerificarExclusaoDocumento(linha);
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse documento?"), tmConfirmacao) != mrYes) return false;
        m_receb.ExcluirDocumento(linha);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    MostrarRecebimento();
    // MostrarRecebimento has just put the focus on the value. It moves to the due date here, so
    // the document can be entered anew from its first field.
    EditDtVenc->setFocus();
    return true;
}

// Builds the document from two sources: m_cheque brings bank, agency, account and number, which
// stay at their defaults if no cheque was detailed, and the screen brings due date, charge type
// and value. The refresh afterwards shows either the next proposal or, when the receipt has
// closed, the settled documents.
void TFormCaixaBalcaoRecebTEF::LancarPagamento()
{
    TDocumentoRecebimento d = m_cheque;
    d.vencimento = EditDtVenc->date();
    d.cobranca = EditTCCod->text().toInt();
    d.valor = TextoParaValor(EditDocV->text());
    try {
        m_receb.ConfirmarPagamento(EditCxCod->text().toInt(), d);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    AtualizarRecebimento();
}

void TFormCaixaBalcaoRecebTEF::CarregarParcelasEfetivadas()
{
    PageControl1->setCurrentIndex(PageControl1->count() - 1);
    // The distinct covers the instalment code as well, so a document that settles two instalments
    // with different codes, say 1 and 2, appears in two rows, both with its full docv.
    auto q = AbrirConsulta(QStringLiteral("select distinct docdvenc, cprpgcod, doctccod, tcdes, tctdoc, docv, doccod from doc "
                                          "join tc on tccod = doctccod join cde on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod "
                                          "join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
                                          "join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod and cprpgcod = cdecprpgcod "
                                          "where cprnfcod = :0 and cprempparcod = :1 order by doccod"),
                           {EditNFCod->text().toInt(), m_pedido.empresa});
    // The row count is set beforehand, so r has to advance together with the data set, which the
    // loop header does.
    DBGridDocEF->setRowCount(q->quantidadeLinhas());
    int r = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++r) {
        const QStringList t{q->data(QStringLiteral("docdvenc")).toString(QStringLiteral("dd/MM/yyyy")), q->texto(QStringLiteral("cprpgcod")),
                            q->texto(QStringLiteral("doctccod")), q->texto(QStringLiteral("tcdes")), q->texto(QStringLiteral("tctdoc")),
                            q->decimal(QStringLiteral("docv")).paraTextoBR(2)};
        for (int c = 0; c < int(t.size()); ++c) DBGridDocEF->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    // Copied from the receipt page and not summed from the rows, where a document may appear more
    // than once. MostrarRecebimento therefore has to run first, as it does in
    // AtualizarRecebimento.
    EditEfTotal->setText(EditTotal->text());
    EditEfTotalPago->setText(EditTotalPago->text());
    EditEfResta->setText(EditResta->text());
    EditEfTroco->setText(EditTroco->text());
}

// Posts nothing by itself: the cheque waits in m_cheque until LancarPagamento uses it. Leaving the
// dialog without ok() keeps whatever cheque was there before. The fields are read after exec()
// returns, while the dialog object still exists.
void TFormCaixaBalcaoRecebTEF::DetalharCheque()
{
    TFormCaixaBalcaoRecebDetTEF dialogo(this);
    dialogo.exec();
    if (!dialogo.ok()) return;
    m_cheque.banco = dialogo.EditBanCod->text().toInt();
    m_cheque.agencia = dialogo.EditAg->text();
    m_cheque.conta = dialogo.EditCC->text();
    m_cheque.numero = dialogo.EditNum->text();
    EditDocV->setFocus();
}

bool TFormCaixaBalcaoRecebTEF::eventFilter(QObject *objeto, QEvent *evento)
{
    // a blank in the cash box or the charge type opens its list
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        // The comma drops the result of the search and returns true, so the space is consumed and
        // doesn't end up in the code, even if the list is closed without a choice.
        if (objeto == EditCxCod) return bbCxClick(), true;
        if (objeto == EditTCCod) return bbTCClick(), true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Key presses that the focused widget ignores travel up to the dialog, so F2 works here without a
// shortcut on the button.
void TFormCaixaBalcaoRecebTEF::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F2) {
        DetalharCheque();
        return;
    }
    QDialog::keyPressEvent(e);
}

// accept(), reject() and closing the window all end up in QDialog::done, which makes this the one
// place to stop a running send and store the settings. Host and port are therefore saved even when
// the user cancels.
void TFormCaixaBalcaoRecebTEF::done(int r)
{
    // The window can still be closed while EnviarPedidoPDV waits in its local loop, since that
    // disables just four buttons. The send is cancelled before the dialog goes away.
    if (m_envio && m_envio->resultado() == ResultadoEnvioPDV::EmAndamento) m_envio->cancelar();
    TConfiguracaoPDV c;
    c.host = EditHost->text();
    c.porta = EditPorta->text();
    GravarConfiguracaoPDV(c);
    QDialog::done(r);
}
