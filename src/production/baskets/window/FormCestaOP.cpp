/*
 * Maintains basket production orders: creates, changes, saves, excludes, prints and lists them.
 * m_estado separates browsing from inserting and editing, and m_ordem is the working copy that the
 * grids are redrawn from. A basket goes from the product field through ProdutoEscolhido, which
 * loads stock and composition, to ConfirmarCesta, which validates the quantity and puts the row
 * and its components in m_ordem; nothing is stored until gravar. MostrarOrdem is the way back to
 * browsing after a save, an exclusion or a cancelled edit. The listing tab works on its own order,
 * m_ordemRelacao, so it can be used without disturbing an edit.
 */
#include "production/baskets/window/FormCestaOP.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "production/baskets/window/GradeCesta.h"
#include "framework/output/LeitorGerencial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Name of the user setting that keeps the caption of bbPro between openings: read in the
// constructor, written in the destructor.
const QString kChaveModoOP = QStringLiteral("pv_bbpro_Caption");
// Order in which bbsetaClick steps through the modes. The first is also the default, and the one
// in which the product field refuses letters.
const QStringList kModosOP = {QStringLiteral("Pro."), QStringLiteral("Ref."), QStringLiteral("C.B.")};
const QColor kVermelhoOP(0xFF, 0, 0);
// Zero means "none" in these codes, so it is shown as an empty field.
QString CodigoOP(int c) { return c > 0 ? QString::number(c) : QString(); }
QString DataHoraOP(const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString(); }
} // namespace

// The screen has to exist before the saved mode can be put on bbPro and before atualizarEstado
// touches the fields. A stored text that is not one of kModosOP falls back to the first mode.
TFormCestaOP::TFormCestaOP(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCestaOP"));
    setWindowTitle(QStringLiteral("Produção de Cestas Básicas"));
    definirKeyPreview(true);
    criarTela();
    const QString modo = LerRegistroUsuario(kChaveModoOP);
    bbPro->setText(kModosOP.contains(modo) ? modo : kModosOP.first());
    atualizarEstado();
}

// bbPro can still be read here because Qt deletes the child widgets only after this body, in the
// base destructors.
TFormCestaOP::~TFormCestaOP() { GravarRegistroUsuario(kChaveModoOP, bbPro->text()); }

// Builds the widgets first and connects them at the end, since several handlers reach controls of
// more than one tab. The order of the headings given to each grid must match the order in which
// its filling method lists the values.
void TFormCestaOP::criarTela()
{
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, SeparadorBarra,
                                           {"tbImprMapa", "Impr.&Sep", "Imprime o mapa de separação"},
                                           {"tbImprProd", "Impr.&Prod", "Imprime o mapa de produção"}, SeparadorBarra, BotaoSair}));
    LigarBotoesBarra<TFormCestaOP>(this, {{"tbNovo", &TFormCestaOP::tbNovoClick},
                                          {"tbAlterar", &TFormCestaOP::tbAlterarClick},
                                          {"tbGravar", &TFormCestaOP::tbGravarClick},
                                          {"tbExcluir", &TFormCestaOP::tbExcluirClick},
                                          {"tbBuscar", &TFormCestaOP::tbBuscarClick},
                                          {"tbImprMapa", &TFormCestaOP::tbImprMapaClick},
                                          {"tbImprProd", &TFormCestaOP::tbImprProdClick}});
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    for (const char *b : {"tbImprMapa", "tbImprProd"}) declararSemGravacao(BotaoBarra(this, QString::fromLatin1(b)));
    auto *titulo = new QLabel(QStringLiteral("PRODUÇÃO DE CESTAS BÁSICAS [V13.10.3.1]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    l->addWidget(PageControl, 1);

    // "Ordem de Produção": header and the two inner tabs
    auto *tabOrdem = new QWidget(PageControl);
    auto *lo = new QVBoxLayout(tabOrdem);
    auto *cab = new QGridLayout;
    PanelCodigo = new QLabel(QStringLiteral(" Código => "), tabOrdem);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    cab->addWidget(PanelCodigo, 0, 0);
    cab->addWidget(new QLabel(QStringLiteral("Data de Lanc."), tabOrdem), 0, 1);
    EditDataLanc = EditCesta(tabOrdem, "EditDataLanc", 0, true);
    cab->addWidget(EditDataLanc, 0, 2);
    cab->addWidget(new QLabel(QStringLiteral("Proposta"), tabOrdem), 0, 3);
    EditProposta = EditCesta(tabOrdem, "EditProposta", 0, true);
    cab->addWidget(EditProposta, 0, 4);
    cab->addWidget(new QLabel(QStringLiteral("Funcinário"), tabOrdem), 0, 5);
    EditFuncionario = EditCesta(tabOrdem, "EditFuncionario", 0, true);
    EditFuncionarioDes = EditCesta(tabOrdem, "EditFuncionarioDes", 0, true);
    cab->addWidget(EditFuncionario, 0, 6);
    cab->addWidget(EditFuncionarioDes, 0, 7);
    lo->addLayout(cab);
    PageControlItens = new QTabWidget(tabOrdem);
    PageControlItens->setObjectName(QStringLiteral("PageControlItens"));
    lo->addWidget(PageControlItens, 1);

    auto *tabInsercao = new QWidget(PageControlItens);
    auto *gi = new QGridLayout(tabInsercao);
    // Runs parallel to linha[] below, one entry for each column. The two empty texts stand over
    // bbPro and bbseta, which carry their own captions.
    const char *rotulos[] = {"Produto", "", "", "Descrição", "Estoque", "Reservada", "Bloqueada", "Disponível", "Quantidade"};
    for (int k = 0; k < 9; ++k)
        if (*rotulos[k]) gi->addWidget(new QLabel(QString::fromUtf8(rotulos[k]), tabInsercao), 0, k);
    Editcodpro = EditCesta(tabInsercao, "Editcodpro", 9);
    bbPro = new QToolButton(tabInsercao);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbseta = new QToolButton(tabInsercao);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    bbseta->setText(QStringLiteral(">"));
    EditProDes = EditCesta(tabInsercao, "EditProDes", 0, true);
    EditEstoque = EditCesta(tabInsercao, "EditEstoque", 0, true);
    EditReservada = EditCesta(tabInsercao, "EditReservada", 0, true);
    EditBloqueada = EditCesta(tabInsercao, "EditBloqueada", 0, true);
    EditDisponivel = EditCesta(tabInsercao, "EditDisponivel", 0, true);
    EditQtde = EditCesta(tabInsercao, "EditQtde", 9);
    QWidget *linha[] = {Editcodpro, bbPro, bbseta, EditProDes, EditEstoque, EditReservada, EditBloqueada, EditDisponivel, EditQtde};
    for (int k = 0; k < 9; ++k) gi->addWidget(linha[k], 1, k);
    // the product's code whole and its description readable beside the stock boxes
    Editcodpro->setMinimumWidth(Editcodpro->fontMetrics().horizontalAdvance(QString(10, u'9')) + 16);
    EditProDes->setMinimumWidth(EditProDes->fontMetrics().horizontalAdvance(QString(32, u'M')) / 2 + 40);
    // The description takes whatever width is left over, so the number boxes keep their size when
    // the window grows.
    gi->setColumnStretch(3, 1);
    auto *grpComp = new QGroupBox(QStringLiteral("Matéria Prima deste Produto"), tabInsercao);
    auto *lc = new QVBoxLayout(grpComp);
    GridComposicao = CriarGradeCesta(grpComp, "GridComposicao",
                                     {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde Eq."), QStringLiteral("Qtde Disp."),
                                      QStringLiteral("Qtde. Final")});
    lc->addWidget(GridComposicao);
    gi->addWidget(grpComp, 2, 0, 1, 9);
    auto *grpObs = new QGroupBox(QStringLiteral("Observação"), tabInsercao);
    auto *lobs = new QVBoxLayout(grpObs);
    MemoObs = new QPlainTextEdit(grpObs);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    lobs->addWidget(MemoObs);
    gi->addWidget(grpObs, 3, 0, 1, 9);
    PageControlItens->addTab(tabInsercao, QStringLiteral("Inserção de Cesta"));

    auto *tabCestas = new QWidget(PageControlItens);
    auto *lce = new QVBoxLayout(tabCestas);
    GridCestas = CriarGradeCesta(tabCestas, "GridCestas",
                                 {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Qtde"),
                                  QStringLiteral("Qtde Ate")});
    lce->addWidget(GridCestas, 1);
    auto *grpItens = new QGroupBox(QStringLiteral("Itens da Cesta"), tabCestas);
    auto *lit = new QVBoxLayout(grpItens);
    GridItens = CriarGradeCesta(grpItens, "GridItens",
                                {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Vl. Venda")});
    lit->addWidget(GridItens);
    lce->addWidget(grpItens, 1);
    PageControlItens->addTab(tabCestas, QStringLiteral("Cesta Básica"));
    PageControl->addTab(tabOrdem, QStringLiteral("Ordem de Produção"));

    // "Relação": the listing
    auto *tabRel = new QWidget(PageControl);
    auto *lr = new QVBoxLayout(tabRel);
    auto *filtros = new QGridLayout;
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), tabRel);
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    EditDataDe = new QDateEdit(tabRel);
    EditDataDe->setObjectName(QStringLiteral("EditDataDe"));
    EditDataAte = new QDateEdit(tabRel);
    EditDataAte->setObjectName(QStringLiteral("EditDataAte"));
    for (QDateEdit *d : {EditDataDe, EditDataAte}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    ComboStatus = new QComboBox(tabRel);
    ComboStatus->setObjectName(QStringLiteral("ComboStatus"));
    // The chosen text is passed as it stands to SQLRelacao, as is that of ComboOrdem, so changing
    // a caption here changes what the query builder receives.
    ComboStatus->addItems({QStringLiteral("Todos"), QStringLiteral("AA"), QStringLiteral("PD"), QStringLiteral("EX")});
    EditCodigoRel = EditCesta(tabRel, "EditCodigoRel", 9);
    EditPropostaRel = EditCesta(tabRel, "EditPropostaRel", 9);
    ComboOrdem = new QComboBox(tabRel);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    ComboOrdem->addItems({QStringLiteral("Dt.Lanc"), QStringLiteral("Cód."), QStringLiteral("Proposta."), QStringLiteral("Sta")});
    CheckCrescente = new QCheckBox(QStringLiteral("Crescente"), tabRel);
    CheckCrescente->setObjectName(QStringLiteral("CheckCrescente"));
    BtnSelecionar = new QPushButton(QStringLiteral("&Selecionar"), tabRel);
    BtnSelecionar->setObjectName(QStringLiteral("BtnSelecionar"));
    filtros->addWidget(CheckQualquerData, 0, 0);
    filtros->addWidget(EditDataDe, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("até"), tabRel), 0, 2);
    filtros->addWidget(EditDataAte, 0, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Status"), tabRel), 0, 4);
    filtros->addWidget(ComboStatus, 0, 5);
    filtros->addWidget(new QLabel(QStringLiteral("Código"), tabRel), 1, 0);
    filtros->addWidget(EditCodigoRel, 1, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Proposta"), tabRel), 1, 2);
    filtros->addWidget(EditPropostaRel, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Ordenar por"), tabRel), 1, 4);
    filtros->addWidget(ComboOrdem, 1, 5);
    filtros->addWidget(CheckCrescente, 1, 6);
    filtros->addWidget(BtnSelecionar, 0, 6);
    lr->addLayout(filtros);
    auto *grpOrdens = new QGroupBox(QStringLiteral("Ordens de Produção"), tabRel);
    auto *lgo = new QVBoxLayout(grpOrdens);
    GridOrdens = CriarGradeCesta(grpOrdens, "GridOrdens",
                                 {QStringLiteral("Código"), QStringLiteral("Dt Lanc."), QStringLiteral("Sta"), QStringLiteral("Proposta"),
                                  QStringLiteral("Funcionário"), QStringLiteral("Nome")});
    lgo->addWidget(GridOrdens);
    lr->addWidget(grpOrdens, 1);
    auto *grpCestasRel = new QGroupBox(QStringLiteral("Cesta Básica"), tabRel);
    auto *lgc = new QVBoxLayout(grpCestasRel);
    GridCestasRel = CriarGradeCesta(grpCestasRel, "GridCestasRel",
                                    {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Qtde. At."),
                                     QStringLiteral("Valor")});
    lgc->addWidget(GridCestasRel);
    lr->addWidget(grpCestasRel, 1);
    auto *grpItensRel = new QGroupBox(QStringLiteral("Ítens da Cesta"), tabRel);
    auto *lgi = new QVBoxLayout(grpItensRel);
    GridItensRel = CriarGradeCesta(grpItensRel, "GridItensRel",
                                   {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Vl Ven.")});
    lgi->addWidget(GridItensRel);
    lr->addWidget(grpItensRel, 1);
    PageControl->addTab(tabRel, QStringLiteral("Relação"));

    // the product edit: the window's own exit, key and list handlers, then the lookup
    connect(Editcodpro, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairCodigoProduto(); }); });
    // Setting the key to QChar() swallows it. Space never reaches the text: it opens the product
    // list while an order is being typed and does nothing when browsing. In the "Pro." mode only
    // digits, comma, backspace and Enter get through; the other modes accept letters too.
    InstalarRotinaTecla(Editcodpro, [this](QChar &t) {
        if (t == u' ') {
            t = QChar();
            if (m_estado != Estado::Navegando) bbPro->click();
            return;
        }
        if (bbPro->text() == kModosOP.first() && !t.isDigit() && t != u',' && t != u'\b' && t != u'\r') t = QChar();
    });
    connect(bbPro, &QToolButton::clicked, this, [this] {
        if (m_estado == Estado::Navegando) return;
        // Refilled before each search, here and in SairCodigoProduto, so the query runs with the
        // company current at that moment.
        m_lookup->ParametrosAdicionais = {EmpresaAtual};
        ExecutarTratandoExcecao([this] {
            if (m_lookup->Pesquisar(bbPro)) ProdutoEscolhido();
        });
    });
    connect(bbseta, &QToolButton::clicked, this, [this] { bbsetaClick(); });
    // The handlers connected above use m_lookup only when they run, so it is enough that it exists
    // before the user can act.
    m_lookup = VincularLookupCodigo(Editcodpro, bbPro, OrdemCestaServico::SQLDescreverCesta(), OrdemCestaServico::SQLListarCesta(), {EditProDes});
    // basket quantities are whole numbers: digits only; Enter adds the row
    DeclararEnterProprio(EditQtde);
    // Enter is swallowed and confirms the basket instead of moving the focus. Any other key that
    // is neither a digit nor backspace is dropped.
    InstalarRotinaTecla(EditQtde, [this](QChar &t) {
        if (t == u'\r' || t == u'\n') {
            t = QChar();
            ExecutarTratandoExcecao([this] { ConfirmarCesta(); });
            return;
        }
        if (!t.isDigit() && t != u'\b') t = QChar();
    });
    // Fires for text set by the program as well as for typing, so loading or clearing the quantity
    // also redraws the composition.
    connect(EditQtde, &QLineEdit::textChanged, this, [this] { AtualizarComposicao(); });
    // leaving the entry tab clears the entry line and closes the composition
    connect(PageControlItens, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba != 0) limparLinha();
    });
    // The component grid has no selection of its own order to follow: it shows the components of
    // the current basket row, and is refilled when that row changes.
    connect(GridCestas, &QTableWidget::currentCellChanged, this, [this] { mostrarItens(); });
    connect(GridCestas, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { RetornarCesta(r); });
    // A component is not edited by itself; double-clicking it brings back the basket it belongs
    // to, which is the current row of GridCestas.
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int, int) { RetornarCesta(GridCestas->currentRow()); });
    // Enter on the basket grids while typing an order goes on to the next control
    for (QTableWidget *g : {GridCestas, GridItens})
        new TRotinaTecla(g, [this](QChar &tecla) {
            if (tecla == QChar(Tecla::Enter) && m_estado != Estado::Navegando) {
                tecla = QChar();
                FocarProximoControle(this);
            }
        });
    connect(BtnSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    // Moving to another order loads it through the service and can fail, hence the exception
    // wrapper. Moving between its baskets, on the next line, only filters what is already in
    // memory.
    connect(GridOrdens, &QTableWidget::currentCellChanged, this, [this](int r) { ExecutarTratandoExcecao([this, r] { mostrarRelacao(r); }); });
    connect(GridCestasRel, &QTableWidget::currentCellChanged, this, [this](int r) { mostrarItensRelacao(r); });
}

// Both ends of the period start at the server's date, so a wrong clock on the workstation does not
// shift the filter. The redraw is limited to an empty browsing screen, because mostrar overwrites
// MemoObs and would lose an observation being typed.
void TFormCestaOP::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    const QDate hoje = DataHoraServidor().date();
    EditDataDe->setDate(hoje);
    EditDataAte->setDate(hoje);
    if (m_estado == Estado::Navegando && m_ordem.opcod == 0) mostrar();
    PageControl->setCurrentIndex(0);
}

void TFormCestaOP::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (EscDesisteDaEdicao(tecla, m_estado != Estado::Navegando, [this] { CancelarEdicao(); })) return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCestaOP::FormKeyPress(QObject *sender, QChar &tecla)
{
    // These two give Enter a meaning of their own, confirming the basket in EditQtde and breaking
    // the line in MemoObs, so their keys are kept from the base class.
    if (focusWidget() == EditQtde || focusWidget() == MemoObs) return;
    TFormBase::FormKeyPress(sender, tecla);
}

void TFormCestaOP::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_estado != Estado::Navegando
        && !PodeFecharComEdicao([this] { tbGravarClick(); return m_estado == Estado::Navegando; })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

// Derives buttons and fields from m_estado and m_ordem.opcod alone, so it has to be called after
// either of them changes. Saving and the fields are open only while editing; the other commands
// only while browsing.
void TFormCestaOP::atualizarEstado()
{
    const bool editando = m_estado != Estado::Navegando;
    const bool mostrado = m_ordem.opcod > 0;
    const auto habilitar = [this](const char *b, bool h) {
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(h);
    };
    habilitar("tbNovo", !editando && permiteAcao(TDireito::Incluir));
    // Enabled for any order shown, whatever its status; tbAlterarClick and tbExcluirClick ask for
    // the status when clicked, as the one on screen may be out of date.
    habilitar("tbAlterar", !editando && mostrado && permiteAcao(TDireito::Alterar));
    habilitar("tbGravar", editando);
    habilitar("tbExcluir", !editando && mostrado && permiteAcao(TDireito::Excluir));
    habilitar("tbBuscar", !editando);
    for (QLineEdit *e : {Editcodpro, EditQtde}) {
        e->setReadOnly(!editando);
        e->setStyleSheet(editando ? QStringLiteral("background: white") : QString());
    }
    bbPro->setEnabled(editando);
    bbseta->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
    for (QLineEdit *e : {EditProDes, EditEstoque, EditReservada, EditBloqueada, EditDisponivel})
        e->setStyleSheet(editando ? QStringLiteral("background: palette(tool-tip-base)") : QString());
}

// Redraws the whole order from m_ordem. MemoObs is overwritten too, and typed text reaches the
// order only in gravar, so this may be called when an edit begins or ends but not in the middle of
// one; mostrarCestas is the redraw for that.
void TFormCestaOP::mostrar()
{
    const OrdemCesta &o = m_ordem;
    PanelCodigo->setText(QStringLiteral(" Código => ") + CodigoOP(o.opcod));
    EditDataLanc->setText(DataHoraOP(o.opcadhorario));
    EditProposta->setText(CodigoOP(o.opcbpropcod));
    EditFuncionario->setText(CodigoOP(o.opcadusuparcod));
    // The order keeps only the employee's code, so the name is looked up at each redraw. It also
    // appears for a new order, whose code tbNovoClick takes from the logged user.
    EditFuncionarioDes->setText(o.opcadusuparcod > 0
                                    ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod =:0"), o.opcadusuparcod))
                                    : QString());
    MemoObs->setPlainText(o.opobs);
    mostrarCestas();
    atualizarEstado();
}

void TFormCestaOP::mostrarCestas()
{
    QList<QStringList> linhas;
    for (const CestaOrdem &c : m_ordem.cestas)
        linhas << QStringList{QString::number(c.procod), c.prodes, c.uvedes, QuantidadeCesta(c.opiqtde), QuantidadeCesta(c.opiqtdeate)};
    PreencherGradeCesta(GridCestas, linhas, {0, 3, 4});
    // Called explicitly because refilling the grid may leave the same row current, with no change
    // signal to refresh the components.
    mostrarItens();
}

// Grid row r is m_ordem.cestas[r], so both must keep the same order. The components of all baskets
// sit in one list and are picked by the basket code they carry; with no current row the code is 0
// and the grid comes out empty.
void TFormCestaOP::mostrarItens()
{
    const int r = GridCestas->currentRow();
    const int cesta = r >= 0 && r < m_ordem.cestas.size() ? m_ordem.cestas[r].procod : 0;
    QList<QStringList> linhas;
    for (const ComponenteOrdem &c : m_ordem.componentes)
        if (c.cesta == cesta)
            linhas << QStringList{QString::number(c.procod), c.prodes, QuantidadeCesta(c.opimpqtde), DinheiroCesta(c.opimpvlven)};
    PreencherGradeCesta(GridItens, linhas, {0, 2, 3});
}

// The fields go first: clearing EditQtde triggers AtualizarComposicao, which would refill the
// composition grid from the old list if the grid were emptied before it.
void TFormCestaOP::limparLinha()
{
    for (QLineEdit *e : {Editcodpro, EditProDes, EditEstoque, EditReservada, EditBloqueada, EditDisponivel, EditQtde}) e->clear();
    m_composicao.clear();
    // Forgetting the last code lets the same product be typed again and searched anew.
    m_codigoAoEntrar.clear();
    GridComposicao->setRowCount(0);
}

// Puts the window back in browsing with the stored order, or with an empty one for 0. Everything
// gathered during an edit is dropped, and the state is set before mostrar because that is what
// enables the buttons.
void TFormCestaOP::MostrarOrdem(int opcod)
{
    m_ordem = opcod > 0 ? OrdemCestaServico::Abrir(opcod) : OrdemCesta();
    m_estado = Estado::Navegando;
    m_necessidades.Limpar();
    m_gravados.Limpar();
    limparLinha();
    mostrar();
}

// Starts an order in memory only, with company, time and employee filled in; it has no code until
// it is saved. The state changes before mostrar so that the fields open for typing.
void TFormCestaOP::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_estado != Estado::Navegando) return;
    m_ordem = OrdemCesta();
    m_ordem.opempparcod = EmpresaAtual;
    m_ordem.opcadhorario = DataHoraServidor();
    m_ordem.opcadusuparcod = FuncionarioUsuarioLogado();
    m_estado = Estado::Inserindo;
    m_necessidades.Limpar();
    m_gravados.Limpar();
    limparLinha();
    mostrar();
    // Both tabs are brought forward before the focus is given, so the product field is visible
    // when it receives it.
    PageControl->setCurrentIndex(0);
    PageControlItens->setCurrentIndex(0);
    Editcodpro->setFocus();
}

void TFormCestaOP::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_estado != Estado::Navegando || m_ordem.opcod <= 0) return;
    // Asked by code instead of trusting the order on screen, since it may have been produced after
    // it was shown. Only "AA" may be changed.
    if (OrdemCestaServico::Status(m_ordem.opcod) != QLatin1String("AA")) {
        MostrarMensagem(kOrdemProduzidaNaoAltera, tmInformacao);
        return;
    }
    // Loaded again so that the edit starts from the stored order and not from an older copy on
    // screen.
    m_ordem = OrdemCestaServico::Abrir(m_ordem.opcod);
    m_necessidades.Limpar();
    m_gravados = OrdemCestaServico::GuardarItensGravados(m_ordem.opcod);
    m_estado = Estado::Editando;
    limparLinha();
    mostrar();
    PageControl->setCurrentIndex(0);
    PageControlItens->setCurrentIndex(0);
    Editcodpro->setFocus();
}

void TFormCestaOP::CancelarEdicao()
{
    // Giving up a change goes back to the stored order; giving up an insertion leaves the screen
    // empty, as there is nothing stored to return to.
    const int opcod = m_estado == Estado::Editando ? m_ordem.opcod : 0;
    MostrarOrdem(opcod);
}

void TFormCestaOP::bbsetaClick()
{
    // From "C.B.", index 2, (2 + 1) % 3 gives 0 and the cycle restarts at "Pro.". A caption
    // outside the list gives -1 and also lands on 0.
    const int k = int(kModosOP.indexOf(bbPro->text()));
    bbPro->setText(kModosOP[(k + 1) % kModosOP.size()]);
}

void TFormCestaOP::SairCodigoProduto()
{
    if (m_estado == Estado::Navegando) return;
    // Leading zeros are dropped but one character is kept: "00123" becomes "123" and "000" becomes
    // "0". The field is rewritten only if the text really changed.
    QString codigo = Editcodpro->text().trimmed();
    while (codigo.size() > 1 && codigo.startsWith(u'0')) codigo.remove(0, 1);
    if (codigo != Editcodpro->text()) Editcodpro->setText(codigo);
    // The end of editing can be signalled by Enter and again when the focus leaves. Comparing with
    // the last code handled avoids a second search and, for a basket already in the order, a
    // second question.
    if (codigo == m_codigoAoEntrar) return;
    m_codigoAoEntrar = codigo;
    // Emptying the product field abandons the line, so the stock, quantity and composition of the
    // previous product do not stay behind.
    if (codigo.isEmpty()) {
        limparLinha();
        return;
    }
    m_lookup->ParametrosAdicionais = {EmpresaAtual};
    if (m_lookup->Pesquisar(Editcodpro)) ProdutoEscolhido();
}

// Common end of the three ways to pick a basket: typing the code, choosing from the list and
// double-clicking a row. It settles what to do if the basket is already in the order, then loads
// what ConfirmarCesta will need.
void TFormCestaOP::ProdutoEscolhido()
{
    const int cesta = Editcodpro->text().trimmed().toInt();
    if (cesta <= 0) return;
    // Remembered so that leaving the field afterwards does not search the same product again.
    m_codigoAoEntrar = QString::number(cesta);
    // TratarCestaExistente
    for (int k = 0; k < m_ordem.cestas.size(); ++k) {
        if (m_ordem.cestas[k].procod != cesta) continue;
        // Going to the entry tab does not clear the line; only leaving it does. So the code set by
        // RetornarCesta from the other tab is still there when the question is answered.
        PageControlItens->setCurrentIndex(0);
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            // The current quantity is offered for change as a whole number, since the field takes
            // only digits. The composition is not loaded yet at this point; it is recalculated
            // with this quantity further down.
            EditQtde->setText(QString::number(m_ordem.cestas[k].opiqtde.parteInteira()));
        } else if (r == QLatin1String("mrExcluir")) {
            // The recorded needs, the row and its components go together. A need left behind would
            // still enter the availability calculation of other baskets, and components left
            // behind would stay in the order without their basket. The loop ends with the return,
            // so removing by index does not upset it.
            m_necessidades.Zerar(cesta);
            m_ordem.cestas.removeAt(k);
            m_ordem.componentes.removeIf([cesta](const ComponenteOrdem &c) { return c.cesta == cesta; });
            limparLinha();
            mostrarCestas();
            return;
        } else {
            // Any other answer leaves the order as it is and just clears the entry line.
            limparLinha();
            return;
        }
        break;
    }
    PageControlItens->setCurrentIndex(0);
    // MostrarEstoqueCesta
    const EstoqueCesta e = OrdemCestaServico::Estoque(cesta);
    EditEstoque->setText(InteiroCesta(e.estqtde));
    EditReservada->setText(InteiroCesta(e.estqtderes));
    EditBloqueada->setText(InteiroCesta(e.estqtdebloq));
    EditDisponivel->setText(InteiroCesta(e.disponivel));
    // Kept in m_composicao because typing the quantity, validating it and adding the basket all
    // work from this one list.
    m_composicao = OrdemCestaServico::Composicao(cesta);
    AtualizarComposicao();
    EditQtde->setFocus();
}

// Recalculated from scratch on each change of the quantity. A blank or unreadable quantity counts
// as 0 here, without a message; complaining is left to ConfirmarCesta. The available amount also
// depends on the needs recorded in m_necessidades for this order's baskets.
void TFormCestaOP::AtualizarComposicao()
{
    const int cesta = Editcodpro->text().trimmed().toInt();
    Decimal qtde;
    if (!OrdemCestaServico::LerQuantidade(EditQtde->text(), qtde)) qtde = Decimal(0);
    QList<QStringList> linhas;
    for (const ComposicaoCesta &c : m_composicao)
        linhas << QStringList{QString::number(c.procod), c.prodes, QuantidadeCesta(c.cbiqtde),
                              QuantidadeCesta(OrdemCestaServico::Disponivel(c, cesta, m_necessidades)),
                              QuantidadeCesta(OrdemCestaServico::QuantidadeFinal(c, qtde))};
    PreencherGradeCesta(GridComposicao, linhas, {0, 2, 3, 4});
}

void TFormCestaOP::ConfirmarCesta()
{
    const int cesta = Editcodpro->text().trimmed().toInt();
    // A blank becomes a selected "0": validation then judges a number, and if it is refused the
    // next digit typed replaces the zero.
    if (EditQtde->text().trimmed().isEmpty()) {
        EditQtde->setText(QStringLiteral("0"));
        EditQtde->selectAll();
    }
    try {
        // Validation comes before m_ordem is touched, so a refused basket leaves no trace. The
        // exception names the field at fault, and the focus goes to the product or to the quantity
        // accordingly.
        OrdemCestaServico::ValidarCesta(cesta, EditQtde->text(), m_composicao, m_necessidades);
    } catch (const ExcecaoCestaOrdem &e) {
        MostrarMensagem(e.mensagem(), e.mensagem() == kQuantidadeCestaInvalida ? tmInformacao : tmAdvertencia);
        (e.campo() == QLatin1String("produto") ? Editcodpro : EditQtde)->setFocus();
        return;
    }
    if (m_estado == Estado::Navegando) return;
    Decimal qtde;
    // The result can be ignored because ValidarCesta has just accepted the same text.
    OrdemCestaServico::LerQuantidade(EditQtde->text(), qtde);
    // IncluirCesta: the row of the product edited, or inserted
    CestaOrdem *linha = nullptr;
    // An order has one row for each basket product, so confirming a basket already there changes
    // its row instead of adding another.
    for (CestaOrdem &c : m_ordem.cestas)
        if (c.procod == cesta) linha = &c;
    if (!linha) {
        m_ordem.cestas << CestaOrdem();
        // The address is taken after the append, which may move the list's elements in memory.
        linha = &m_ordem.cestas.back();
        linha->procod = cesta;
        linha->prodes = EditProDes->text();
        linha->uvedes = ValorTexto(SelecionarValor(QStringLiteral("select uvedes from uve where uveprocod = :0 and uvetipo = 'P' order by uvecod limit 1"), cesta));
        // Clears components that may remain under this code, so that the composition is not
        // entered twice.
        m_ordem.componentes.removeIf([cesta](const ComponenteOrdem &c) { return c.cesta == cesta; });
        for (const ComposicaoCesta &c : m_composicao) {
            ComponenteOrdem m;
            m.cesta = cesta;
            m.procod = c.procod;
            m.prodes = c.prodes;
            // The quantity for one basket, not for the order: if a basket takes 2 of a product and
            // 10 baskets are ordered, 2 is kept here and the 10 goes in the row's opiqtde.
            m.opimpqtde = c.cbiqtde;
            m_ordem.componentes << m;
        }
    }
    // For a basket already in the order this is the only field that changes; its components stay
    // as they were.
    linha->opiqtde = qtde;
    // Recorded for new and changed baskets alike, so the availability shown and validated for the
    // next one takes this basket into account.
    for (const ComposicaoCesta &c : m_composicao) m_necessidades.Registrar(cesta, c.procod, qtde, c.cbiqtde);
    StatusBar1->definirTextoPainel(2, QStringLiteral("Qtde de Ítens: ") + QString::number(m_ordem.cestas.size()));
    limparLinha();
    mostrarCestas();
    PageControlItens->setCurrentIndex(1);
}

// The row may be -1, when a component is double-clicked with no basket current, and is then
// ignored. The fields are filled straight from the order, without a lookup; as the basket is in
// the order, ProdutoEscolhido goes on to ask what to do with it.
void TFormCestaOP::RetornarCesta(int linha)
{
    if (m_estado == Estado::Navegando || linha < 0 || linha >= m_ordem.cestas.size()) return;
    Editcodpro->setText(QString::number(m_ordem.cestas[linha].procod));
    EditProDes->setText(m_ordem.cestas[linha].prodes);
    ExecutarTratandoExcecao([this] { ProdutoEscolhido(); });
}

// Returns true only when the order was stored and the window is back to browsing. On failure the
// edit goes on with everything typed.
bool TFormCestaOP::gravar()
{
    if (m_estado == Estado::Navegando) return false;
    if (m_ordem.cestas.isEmpty()) {
        MostrarMensagem(kOrdemCestaSemItem, tmInformacao);
        return false;
    }
    // Working on a copy keeps m_ordem as it was if Gravar fails. The observation is read here
    // because nothing else carries the typed text into the order.
    OrdemCesta o = m_ordem;
    o.opobs = MemoObs->toPlainText();
    try {
        OrdemCestaServico::Gravar(o);
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Problema na gravação!\r\n") + e.mensagem(), tmAdvertencia);
        return false;
    }
    // The code comes from the copy that was saved, because m_ordem of a new order has none.
    MostrarOrdem(o.opcod);
    return true;
}

void TFormCestaOP::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    // Saving needs a second right that depends on how the edit began: including for a new order,
    // changing for an existing one.
    if (!exigirDireito(m_estado == Estado::Inserindo ? TDireito::Incluir : TDireito::Alterar)) return;
    gravar();
}

void TFormCestaOP::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_estado != Estado::Navegando || m_ordem.opcod <= 0) return;
    // The status is asked again at this moment. Only "AA" can be excluded; "PD" and any other
    // status are refused, each with its own message, before the user is asked to confirm.
    const QString sta = OrdemCestaServico::Status(m_ordem.opcod);
    if (sta == QLatin1String("PD")) {
        MostrarMensagem(kOrdemProduzidaNaoExclui, tmAdvertencia);
        return;
    }
    if (sta != QLatin1String("AA")) {
        MostrarMensagem(kOrdemJaExcluida, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa Ordem de Produção?"), tmConfirmacao) != mrYes) return;
    try {
        OrdemCestaServico::Excluir(m_ordem.opcod);
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Problema na exclusão!\r\n") + e.mensagem(), tmAdvertencia);
        return;
    }
    // The order stays on screen, loaded again with what the exclusion left stored.
    MostrarOrdem(m_ordem.opcod);
    MostrarMensagem(QStringLiteral("Ordem de produção excluída com sucesso!"), tmAdvertencia);
}

void TFormCestaOP::tbBuscarClick()
{
    if (m_estado != Estado::Navegando) return;
    ExecutarTratandoExcecao([this] {
        // A field that is never shown, used only to receive the chosen code; anything that does
        // not convert to a number above 0 keeps the current order.
        QLineEdit codigo;
        if (PesquisarCodigoCores({&codigo}, {}, OrdemCestaServico::SQLBuscarOrdem(), QStringLiteral("status"), {QStringLiteral("AA")},
                                 {kVermelhoOP}, false, true, false, {EmpresaAtual})
            && codigo.text().toInt() > 0)
            MostrarOrdem(codigo.text().toInt());
    });
}

// The report is requested by order code and report name alone, so it cannot include changes not
// yet saved; hence the refusal while editing. The two refusal texts come from the caller because
// each map words them differently.
void TFormCestaOP::imprimirMapa(const QString &relatorio, const QString &editando, const QString &semOrdem)
{
    if (m_estado != Estado::Navegando) {
        MostrarMensagem(editando, tmInformacao);
        return;
    }
    if (m_ordem.opcod <= 0) {
        MostrarMensagem(semOrdem, tmInformacao);
        return;
    }
    try {
        IniciarLeitorGerencial(OrdemCestaServico::EnderecoMapa(m_ordem.opcod, relatorio));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCestaOP::tbImprMapaClick()
{
    imprimirMapa(QStringLiteral("kx_cb_mapa_separacao"), QStringLiteral("É necessário gravar os dados antes de imprimir o mapa de separação."),
                 QStringLiteral("Busque uma ordem produção."));
}

void TFormCestaOP::tbImprProdClick()
{
    imprimirMapa(QStringLiteral("kx_cb_mapa_producao"), QStringLiteral("É necessário gravar os dados antes de imprimir o mapa de produção."),
                 QStringLiteral("Busque uma ordem de produção."));
}

// Turns the filter fields into a query whose values are bound apart from its text. Then it fills
// the top grid and lets mostrarRelacao fill the two below it.
void TFormCestaOP::Selecionar()
{
    FiltrosRelacaoOrdem f;
    f.qualquerData = CheckQualquerData->isChecked();
    f.de = EditDataDe->date();
    f.ate = EditDataAte->date();
    f.status = ComboStatus->currentText();
    f.codigo = EditCodigoRel->text();
    f.proposta = EditPropostaRel->text();
    f.ordem = ComboOrdem->currentText();
    f.crescente = CheckCrescente->isChecked();
    const TFiltroSQL s = OrdemCestaServico::SQLRelacao(f, EmpresaAtual);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    QList<QStringList> linhas;
    // Holds the order code of each grid row, in the same order. It must be complete before the
    // grid is filled, because filling may change the current row and trigger mostrarRelacao, which
    // looks the code up here.
    m_relacao.clear();
    for (; !q->eof(); q->proximo()) {
        m_relacao << q->inteiro(QStringLiteral("opcod"));
        linhas << QStringList{QString::number(q->inteiro(QStringLiteral("opcod"))), DataHoraOP(q->dataHora(QStringLiteral("opcadhorario"))),
                              q->texto(QStringLiteral("opsta")), CodigoOP(q->inteiro(QStringLiteral("opcbpropcod"))),
                              CodigoOP(q->inteiro(QStringLiteral("opcadusuparcod"))), q->texto(QStringLiteral("pardes"))};
    }
    PreencherGradeCesta(GridOrdens, linhas, {0, 3, 4});
    // Called directly since the current row may not have changed although the orders did. With an
    // empty result the row is -1, which clears the lower grids.
    mostrarRelacao(GridOrdens->currentRow());
}

// Loads the whole order of the row into m_ordemRelacao; a row outside the list gives an empty
// order, and so empty grids.
void TFormCestaOP::mostrarRelacao(int linha)
{
    m_ordemRelacao = linha >= 0 && linha < m_relacao.size() ? OrdemCestaServico::Abrir(m_relacao[linha]) : OrdemCesta();
    QList<QStringList> linhas;
    for (const CestaOrdem &c : m_ordemRelacao.cestas) {
        Decimal valor;
        // A basket's value is the plain sum of its components' opimpvlven: 5.00 and 7.50 show as
        // 12.50. The number of baskets ordered does not enter into it.
        for (const ComponenteOrdem &m : m_ordemRelacao.componentes)
            if (m.cesta == c.procod) valor += m.opimpvlven;
        linhas << QStringList{QString::number(c.procod), c.prodes, QuantidadeCesta(c.opiqtde), QuantidadeCesta(c.opiqtdeate), DinheiroCesta(valor)};
    }
    PreencherGradeCesta(GridCestasRel, linhas, {0, 2, 3, 4});
    mostrarItensRelacao(GridCestasRel->currentRow());
}

// Works like mostrarItens but on the listing's order, with no new query: the components came with
// the order and are picked by basket code. No valid row gives code 0 and an empty grid.
void TFormCestaOP::mostrarItensRelacao(int linha)
{
    const int cesta = linha >= 0 && linha < m_ordemRelacao.cestas.size() ? m_ordemRelacao.cestas[linha].procod : 0;
    QList<QStringList> linhas;
    for (const ComponenteOrdem &m : m_ordemRelacao.componentes)
        if (m.cesta == cesta) linhas << QStringList{QString::number(m.procod), m.prodes, QuantidadeCesta(m.opimpqtde), DinheiroCesta(m.opimpvlven)};
    PreencherGradeCesta(GridItensRel, linhas, {0, 2, 3});
}
