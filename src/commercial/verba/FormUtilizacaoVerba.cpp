/*
 * Lists the contracts with their used and available amounts, then posts a use of the one chosen. A
 * double click in the first grid goes through EscolherVerba, which stores the contract and its
 * supplier and clears the second tab; picking a kind of use runs EscolherTipo, which reads the
 * balance and, for money, loads the supplier's payables. The marked rows and their typed discounts
 * then go from tbGravarClick to LancarUtilizacaoVerba, and both grids are read again. m_contrato,
 * m_fornecedor and m_saldo carry the choice between these steps, so the contract must be chosen
 * before the kind.
 */
#include "commercial/verba/FormUtilizacaoVerba.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// every contract of the companies the user may work in (all of them for the built-in login)
const QString kSQLVerbas = QStringLiteral(
    "select c.contratoverbacod, c.contratoverbaforparcod, p.pardes, c.contratoverbatipoverba, c.contratoverbavalortotal, "
    "coalesce(u.usado, 0) as valor_utilizado, c.contratoverbavalortotal - coalesce(u.usado, 0) as saldo_disponivel, "
    "c.contratoverbadtinicio, c.contratoverbadtfim, c.contratoverbastatus, c.contratoverbafinalidade from contratoverba c "
    "left join par p on p.parcod = c.contratoverbaforparcod "
    "left join (select utilizacaoverbacontrverbacod as contrato, sum(utilizacaoverbavalorutilizado) as usado from utilizacaoverba "
    "where utilizacaoverbasta = 'LA' group by utilizacaoverbacontrverbacod) u on u.contrato = c.contratoverbacod "
    "where (cast(:0 as boolean) or c.contratoverbaempparcod in (select usuempempparcod from usuemp where usuempfunparcod = cast(:1 as integer))) "
    "order by c.contratoverbadtfim desc nulls last, c.contratoverbacod desc");
// the supplier's open payables in the company, newest due date first
const QString kSQLDocumentos = QStringLiteral(
    "select d.doccod, d.docdvenc, d.docparc, d.docdevparcod, d.doctccod, t.tcdes, d.doctipo, d.docsta, d.docv, 0 as desconto, d.docjuros, "
    "d.doc_notafiscal, d.docnum, d.docbancod, d.docag, d.doccc, d.doc_d_competencia, d.doc_conta_id, co.conta_descricao, d.doc_cc_id, "
    "cc.cc_descricao, d.docnn, d.docdemi, d.doc_arq_remessa, d.doccod as cod_lanc, d.docdescb, d.docjurosb, d.doc_cart_codigo, d.docobs, "
    "d.docobsbol, d.doccxmvcod from doc d left join tc t on t.tccod = d.doctccod left join conta co on co.conta_id = d.doc_conta_id "
    "left join centro_custo cc on cc.cc_id = d.doc_cc_id "
    "where d.doctipo in ('CPF', 'CPO') and d.docdbai is null and coalesce(d.docsta, '') not in ('RN', 'BA', 'EX') "
    "and d.docempparcod = :0 and d.docdevparcod = :1 order by d.docdvenc desc, d.doccod");
// The titles run in the same order as the columns of kSQLDocumentos, because abrirDocumentos uses
// one index for both. Title 0 is blank as that cell shows the mark instead of the document code. A
// column added to one list must be added at the same place in the other, and the index constants
// below moved with it.
const QStringList kTitulosDocumentos{
    QString(),           QStringLiteral("D.Venc"),    QStringLiteral("Parcela"),       QStringLiteral("Parceiro"),    QStringLiteral("Cod.Cob"),
    QStringLiteral("Cobrança"), QStringLiteral("Tipo"), QStringLiteral("Sta"),           QStringLiteral("Valor"),       QStringLiteral("Desc"),
    QStringLiteral("Juros"),    QStringLiteral("N.Fiscal"), QStringLiteral("Doc/Cheque"), QStringLiteral("Cod.Banco"), QStringLiteral("Agência"),
    QStringLiteral("C.Corr"),   QStringLiteral("D.Compet"), QStringLiteral("Cod.Conta"),  QStringLiteral("Des.Conta"), QStringLiteral("Centro de Custo"),
    QStringLiteral("Nome C.Custo"), QStringLiteral("N.Número"), QStringLiteral("Dt. Emi"), QStringLiteral("Arq.Remessa"), QStringLiteral("Cod.Lanc"),
    QStringLiteral("Desc.B"),   QStringLiteral("Juros.B"), QStringLiteral("Carteira"),    QStringLiteral("Observação"), QStringLiteral("Obs. Boleto"),
    QStringLiteral("Cod. Mox Caixa")};
constexpr int kColunaMarca = 0, kColunaDesconto = 9;
const QList<int> kColunasDinheiroDocumento{8, 9, 10, 25, 26};   // grid columns shown "#,##0.00"

// Gives the text of a cell in either grid. The null test comes first, so an absent amount stays
// blank and isn't shown as a zero.
QString TextoCelulaVerba(const QVariant &v, bool dinheiro)
{
    if (v.isNull()) return QString();
    if (dinheiro) return FormatarNumero(QStringLiteral("#,##0.00"), ValorDecimal(v));
    // Only a pure date value is formatted here; a value of date and time type goes on to
    // ValorTexto.
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return ValorTexto(v);
}
} // namespace

// Builds the two tabs in code and loads the contracts at the end, once the grid that AbrirVerbas
// fills exists.
TFormUtilizacaoVerba::TFormUtilizacaoVerba(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormUtilizacaoVerba"));
    setWindowTitle(QStringLiteral("Utilização de Verba"));
    definirKeyPreview(true);   // Enter in the documents grid refreshes the status bar
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(CriarBarraCadastro(this, {BotaoGravar, BotaoSair}));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    // a use writes: it needs the entry's insert right
    protegerAcao(tbGravar, TDireito::Incluir);
    LigarBotoesBarra<TFormUtilizacaoVerba>(this, {{"tbGravar", &TFormUtilizacaoVerba::tbGravarClick}});
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    Paginas = new QTabWidget(corpo());
    GradeVerbas = new QTableWidget(0, 11, Paginas);
    GradeVerbas->setObjectName(QStringLiteral("DBGrid1"));
    GradeVerbas->setHorizontalHeaderLabels({QStringLiteral("Cód"), QStringLiteral("Parceiro"), QStringLiteral("Fornecedor"), QStringLiteral("Tipo"),
                                            QStringLiteral("R$ Valor"), QStringLiteral("R$ Valor Utilizado"), QStringLiteral("R$ Valor Disponível"),
                                            QStringLiteral("dt.Inicio"), QStringLiteral("dt.Fim"), QStringLiteral("Status"), QStringLiteral("Finalidade")});
    GradeVerbas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeVerbas->setSelectionMode(QAbstractItemView::SingleSelection);
    GradeVerbas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeVerbas->verticalHeader()->hide();
    connect(GradeVerbas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { EscolherVerba(linha); });
    Paginas->addTab(GradeVerbas, QStringLiteral("Verbas"));

    auto *utilizacao = new QWidget(Paginas);
    auto *lu = new QVBoxLayout(utilizacao);
    auto *grupoTipo = new QGroupBox(QStringLiteral("Tipo da utilização"), utilizacao);
    auto *lt = new QHBoxLayout(grupoTipo);
    rgTipoUtilizacao = new QButtonGroup(this);
    rbDinheiro = new QRadioButton(QStringLiteral("Dinheiro - (Desconto em documentos)"), grupoTipo);
    rbProduto = new QRadioButton(QStringLiteral("Produto"), grupoTipo);
    rbBonificacao = new QRadioButton(QStringLiteral("Bonificação"), grupoTipo);
    // The ids follow the order of the list in the loop: 0 money, 1 goods, 2 premium. tipo() and
    // EscolherTipo test these numbers, so reordering the buttons changes what gets posted.
    int id = 0;
    for (QRadioButton *rb : {rbDinheiro, rbProduto, rbBonificacao}) {
        rgTipoUtilizacao->addButton(rb, id++);
        lt->addWidget(rb);
    }
    lu->addWidget(grupoTipo);
    // idClicked answers to clicks of the user and not to setChecked, so the reset in EscolherVerba
    // doesn't run EscolherTipo. Clicking the kind already selected does run it again, which
    // reloads the documents and drops marks and typed discounts.
    connect(rgTipoUtilizacao, &QButtonGroup::idClicked, this, &TFormUtilizacaoVerba::EscolherTipo);
    gbDinheiro = new QGroupBox(QStringLiteral("Verba em Dinheiro"), utilizacao);
    auto *ld = new QVBoxLayout(gbDinheiro);
    DBGrid2 = new QTableWidget(0, int(kTitulosDocumentos.size()), gbDinheiro);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels(kTitulosDocumentos);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGrid2->verticalHeader()->hide();
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        if (coluna == kColunaMarca) AlternarMarca(linha);
    });
    // Changes in other columns are ignored; the mark set by AlternarMarca also raises this signal,
    // with column 0.
    connect(DBGrid2, &QTableWidget::cellChanged, this, [this](int, int coluna) {
        if (coluna == kColunaDesconto) AtualizarStatus();
    });
    ld->addWidget(DBGrid2, 1);
    auto *status = new QHBoxLayout;
    StatusSaldo = new QLabel(gbDinheiro);
    StatusUtilizado = new QLabel(gbDinheiro);
    StatusRestante = new QLabel(gbDinheiro);
    for (QLabel *l : {StatusSaldo, StatusUtilizado, StatusRestante}) {
        l->setFrameShape(QFrame::StyledPanel);
        status->addWidget(l, 1);
    }
    ld->addLayout(status);
    lu->addWidget(gbDinheiro, 1);
    gbProduto = new QGroupBox(QStringLiteral("Produto"), utilizacao);
    lu->addWidget(gbProduto);
    gbDinheiro->setVisible(false);
    Paginas->addTab(utilizacao, QStringLiteral("Utilização"));
    layout->addWidget(Paginas, 1);
    AbrirVerbas();
}

// Refills the whole contract grid from the database; it runs when the window opens and after each
// successful posting.
void TFormUtilizacaoVerba::AbrirVerbas()
{
    // The first value switches off the company restriction when true; otherwise the second one
    // selects the companies linked to the logged user.
    auto q = AbrirConsulta(kSQLVerbas, {EhUsuarioZorvane(), ParceiroUsuarioLogado});
    GradeVerbas->setRowCount(q->quantidadeLinhas());
    int i = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++i)
        for (int c = 0; c < 11; ++c) {
            // Columns 4 to 6 are the total, the used and the available amounts, the three shown as
            // money.
            auto *item = new QTableWidgetItem(TextoCelulaVerba(q->valor(c), c >= 4 && c <= 6));
            // The raw value is kept beside the text so that EscolherVerba reads the codes as
            // numbers without parsing what is displayed.
            item->setData(Qt::UserRole, q->valor(c));
            GradeVerbas->setItem(i, c, item);
        }
}

// Takes the contract and supplier codes from columns 0 and 1 of the row, then brings the second
// tab to a state with no kind chosen and no documents.
void TFormUtilizacaoVerba::EscolherVerba(int linha)
{
    if (linha < 0 || linha >= GradeVerbas->rowCount()) return;
    m_contrato = GradeVerbas->item(linha, 0)->data(Qt::UserRole).toInt();
    m_fornecedor = GradeVerbas->item(linha, 1)->data(Qt::UserRole).toInt();
    // An exclusive group doesn't let its checked button be unchecked, so exclusivity is lifted
    // while all of them are cleared and then restored.
    rgTipoUtilizacao->setExclusive(false);
    for (QAbstractButton *b : rgTipoUtilizacao->buttons()) b->setChecked(false);
    rgTipoUtilizacao->setExclusive(true);
    gbDinheiro->setVisible(false);
    // Rows of the previous contract's supplier must not remain, or their marks could be sent with
    // the new contract.
    DBGrid2->setRowCount(0);
    Paginas->setCurrentIndex(1);
}

// With no button checked, checkedId() is -1 and the answer is Nenhum, which is the state
// EscolherVerba leaves.
TipoUtilizacaoVerba TFormUtilizacaoVerba::tipo() const
{
    switch (rgTipoUtilizacao->checkedId()) {
    case 0: return TipoUtilizacaoVerba::Dinheiro;
    case 1: return TipoUtilizacaoVerba::Produto;
    case 2: return TipoUtilizacaoVerba::Bonificacao;
    default: return TipoUtilizacaoVerba::Nenhum;
    }
}

// Shows the documents only for money, and reads the balance again for whichever kind is picked.
void TFormUtilizacaoVerba::EscolherTipo(int tipoEscolhido)
{
    // The second tab can be opened by hand before a contract is chosen; there is then no balance
    // or supplier to read.
    if (m_contrato <= 0) return;
    gbDinheiro->setVisible(tipoEscolhido == 0);
    m_saldo = SaldoDisponivelVerba(m_contrato);
    if (tipoEscolhido == 0) abrirDocumentos();
    AtualizarStatus();
}

// Loads the open payables of m_fornecedor in the current company. Marks and typed discounts are
// lost at each call, since each row is created anew with a blank mark and the query's constant 0
// as discount.
void TFormUtilizacaoVerba::abrirDocumentos()
{
    // Filling column 9 would otherwise raise cellChanged for each row and recompute the totals
    // over a half-filled grid. The callers run AtualizarStatus once afterwards.
    QSignalBlocker bloqueio(DBGrid2);
    auto q = AbrirConsulta(kSQLDocumentos, {EmpresaAtual, m_fornecedor});
    DBGrid2->setRowCount(q->quantidadeLinhas());
    int i = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++i) {
        auto *marca = new QTableWidgetItem(QString());
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setData(Qt::UserRole, q->valor(0));   // the document
        DBGrid2->setItem(i, kColunaMarca, marca);
        for (int c = 1; c < kTitulosDocumentos.size(); ++c) {
            auto *item = new QTableWidgetItem(TextoCelulaVerba(q->valor(c), kColunasDinheiroDocumento.contains(c)));
            // The discount keeps the default flags and so is the only editable cell of the row.
            if (c != kColunaDesconto) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            DBGrid2->setItem(i, c, item);
        }
    }
}

// The mark is the cell's own text, "X" or blank, and tbGravarClick tests that same text.
void TFormUtilizacaoVerba::AlternarMarca(int linha)
{
    if (linha < 0 || linha >= DBGrid2->rowCount()) return;
    QTableWidgetItem *marca = DBGrid2->item(linha, kColunaMarca);
    marca->setText(marca->text() == QLatin1String("X") ? QString() : QStringLiteral("X"));
}

// Reads the discount from the displayed text, since that is what the user edits; a row whose cell
// isn't created yet counts as zero.
Decimal TFormUtilizacaoVerba::desconto(int linha) const
{
    const QTableWidgetItem *item = DBGrid2->item(linha, kColunaDesconto);
    return item ? TextoParaValor(item->text()) : Decimal();
}

// Adds up the discount column and shows it against m_saldo, which is not read again here. With a
// balance of 1000 and discounts of 150 and 250, the labels give 1000, 400 and 600. The remainder
// may fall below zero, as the limit is enforced only when posting.
void TFormUtilizacaoVerba::AtualizarStatus()
{
    Decimal utilizado;
    for (int i = 0; i < DBGrid2->rowCount(); ++i) utilizado += desconto(i);
    StatusSaldo->setText(QStringLiteral("Saldo disponível: R$ %1").arg(m_saldo.paraTexto(2)));
    StatusUtilizado->setText(QStringLiteral("Valor utilizado: R$ %1").arg(utilizado.paraTexto(2)));
    StatusRestante->setText(QStringLiteral("Valor restante: R$ %1").arg((m_saldo - utilizado).paraTexto(2)));
}

// Posts the use and, on success, reads everything affected by it again. A contract must have been
// chosen, otherwise the click does nothing.
void TFormUtilizacaoVerba::tbGravarClick()
{
    if (!exigirDireito(TDireito::Incluir) || m_contrato <= 0) return;
    QList<DescontoDocumentoVerba> marcados;
    // Rows loaded for a money use stay in the hidden grid after the kind is changed, which is why
    // the list is passed on only when the kind is Dinheiro.
    for (int i = 0; i < DBGrid2->rowCount(); ++i)
        if (DBGrid2->item(i, kColunaMarca)->text() == QLatin1String("X"))
            marcados << DescontoDocumentoVerba{DBGrid2->item(i, kColunaMarca)->data(Qt::UserRole).toInt(), desconto(i)};
    try {
        LancarUtilizacaoVerba(m_contrato, tipo(), tipo() == TipoUtilizacaoVerba::Dinheiro ? marcados : QList<DescontoDocumentoVerba>(),
                              EmpresaAtual, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        // After a refusal the grid is left as it was, so the marks and discounts can be corrected
        // and sent again.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    m_saldo = SaldoDisponivelVerba(m_contrato);
    // Reloading also clears the marks just posted, so a second click doesn't send the same
    // discounts again.
    if (tipo() == TipoUtilizacaoVerba::Dinheiro) abrirDocumentos();
    AtualizarStatus();
    AbrirVerbas();
}

void TFormUtilizacaoVerba::FormKeyPress(QObject *sender, QChar &tecla)
{
    // While a cell is being edited the key comes from the editor, a child of the grid, hence the
    // ancestor test. A sender that isn't a widget becomes null in the cast, and isAncestorOf
    // answers false for it.
    if (tecla == QLatin1Char('\r') && (sender == DBGrid2 || DBGrid2->isAncestorOf(qobject_cast<QWidget *>(sender)))) {
        AtualizarStatus();
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}
