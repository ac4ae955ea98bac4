/*
 * Runs the retail cashier window: one tab receives payment for marked invoices, the other
 * summarises settled and pending instalments. On the first tab, marking invoices loads their
 * instalments into Parcelas and proposes payment documents in Documentos; the grids are redrawn
 * from these lists, and cell edits are read back into Documentos. The window switches between a
 * selection mode and a receipt mode, and the enabled state of tbGravar tells which one is active.
 * A successful save reloads the invoices and returns to selection. The second tab runs its queries
 * with one shared filter and keeps the result for printing.
 */
#include "counter/cxvarejo/FrmCxVarejo.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/Consulta.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FonteModelo.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "framework/text/TextoVariant.h"
#include "counter/cxvarejo/ResumoCxVarejo.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Amounts go into the edits through this text and come back through TextoParaValor in
// ValoresDigitados, so its format must remain one that function can read.
QString TextoValorCxVarejo(const Decimal &v)
{
    return TextoVariant(QVariant::fromValue(v));
}

// The label takes the given column and the edit the next one, which is why callers step by two: 0,
// 2, 4. The edit starts read-only; ModoRecebimento opens the ones that may be typed.
QLineEdit *EditValorCxVarejo(QGridLayout *g, QWidget *pai, const char *nome, const QString &rotulo, int linha, int coluna)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(true);
    g->addWidget(new QLabel(rotulo, pai), linha, coluna);
    g->addWidget(e, linha, coluna + 1);
    return e;
}

// The number of columns is the number of titles, and the code fills cells by position, so adding
// or moving a title means changing the code that fills the grid too.
QTableWidget *GradeCxVarejo(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    return t;
}

QTableWidgetItem *ItemCxVarejo(const QVariant &valor, bool editavel = false)
{
    auto *i = new QTableWidgetItem(TextoVariant(valor));
    // Clearing the flag keeps the cell closed even when the grid's edit triggers are on, as for
    // the description columns of the document grid.
    if (!editavel) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

// Values are placed by position: query column 0 goes under title 0, and so on. Query columns
// beyond the titles are ignored, and titles beyond the query columns stay without an item.
void EncherGradeCxVarejo(QTableWidget *t, TConsulta &c)
{
    t->setRowCount(0);
    for (c.primeiro(); !c.eof(); c.proximo()) {
        const int l = t->rowCount();
        t->insertRow(l);
        for (int col = 0; col < t->columnCount() && col < c.quantidadeColunas(); ++col) t->setItem(l, col, ItemCxVarejo(c.valor(col)));
    }
}

QList<QStringList> LinhasGradeCxVarejo(const QTableWidget *t)
{
    QList<QStringList> r;
    for (int l = 0; l < t->rowCount(); ++l) {
        QStringList c;
        // A cell without an item counts as empty text, so each row has as many entries as the grid
        // has columns.
        for (int col = 0; col < t->columnCount(); ++col) c << (t->item(l, col) ? t->item(l, col)->text() : QString());
        r << c;
    }
    return r;
}

QStringList TitulosGradeCxVarejo(const QTableWidget *t)
{
    QStringList r;
    for (int col = 0; col < t->columnCount(); ++col) r << t->horizontalHeaderItem(col)->text();
    return r;
}

} // namespace

// Builds both tabs, connects the signals and ends in selection mode with the cashier read. No
// invoice is loaded here; that waits for the Selecionar button.
TFrmCxVarejo::TFrmCxVarejo(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmCxVarejo"));
    setWindowTitle(QStringLiteral("Caixa Varejo"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1300, 700);
    setWindowState(windowState() | Qt::WindowMaximized);   // opens maximised
    auto *v = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    // The button pointer is taken by reference, so the lambda fills the window's member directly
    // as well as adding the button to the bar.
    const auto botao = [&](QPushButton *&b, const char *nome, const QString &texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
    };
    botao(tbSelecionar, "tbSelecionar", QStringLiteral("&Selecionar"));
    botao(tbReceber, "tbReceber", QStringLiteral("Receber"));
    botao(tbGravar, "tbGravar", QStringLiteral("&Gravar"));
    botao(tbSair, "tbSair", QStringLiteral("&Sair"));
    barra->addStretch();
    v->addLayout(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    // "Recebimento"
    auto *receb = new QWidget(PageControl);
    auto *rv = new QVBoxLayout(receb);
    auto *grupoNotas = new QGroupBox(QStringLiteral("Notas"), receb);
    grupoNotas->setObjectName(QStringLiteral("GroupBoxNotas"));
    auto *gn = new QVBoxLayout(grupoNotas);
    DBGridCli = GradeCxVarejo(grupoNotas, "DBGridCli",
                              {QStringLiteral("X"), QStringLiteral("Apelido"), QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Parceiro"),
                               QStringLiteral("Empresa"), QStringLiteral("Valor")});
    DBGridCli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gn->addWidget(DBGridCli);
    rv->addWidget(grupoNotas, 1);
    // The titles must stay in the order of the Col constants, through which MostrarDocumentos
    // writes the cells and LerDocumento reads them.
    DBGridDoc = GradeCxVarejo(receb, "DBGridDoc",
                              {QStringLiteral("Vencimento"), QStringLiteral("Cod.Cob"), QStringLiteral("Cobrança"), QStringLiteral("Valor"),
                               QStringLiteral("Doc/Cheque"), QStringLiteral("Cod.Banco"), QStringLiteral("Banco"), QStringLiteral("Agência"),
                               QStringLiteral("C.Corrente")});
    rv->addWidget(DBGridDoc, 1);
    auto *valores = new QGridLayout;
    EditValor = EditValorCxVarejo(valores, receb, "EditValor", QStringLiteral("Valor"), 0, 0);
    EditValorLan = EditValorCxVarejo(valores, receb, "EditValorLan", QStringLiteral("Valor Lançado"), 0, 2);
    EditDesc = EditValorCxVarejo(valores, receb, "EditDesc", QStringLiteral("Desconto"), 0, 4);
    EditDif = EditValorCxVarejo(valores, receb, "EditDif", QStringLiteral("Diferença"), 1, 0);
    EditValorPago = EditValorCxVarejo(valores, receb, "EditValorPago", QStringLiteral("Valor Pago"), 1, 2);
    EditTroco = EditValorCxVarejo(valores, receb, "EditTroco", QStringLiteral("Troco"), 1, 4);
    rv->addLayout(valores);
    auto *grupoCx = new QGroupBox(QStringLiteral("Caixa para possíveis baixa de documentos"), receb);
    auto *gc = new QHBoxLayout(grupoCx);
    // The cashier is shown but cannot be typed here: LerCaixa fills it, and the save takes the
    // code from this edit.
    EditCxCod = new QLineEdit(grupoCx);
    EditCxCod->setObjectName(QStringLiteral("EditCxCod"));
    EditCxCod->setReadOnly(true);
    EditCxDes = new QLineEdit(grupoCx);
    EditCxDes->setObjectName(QStringLiteral("EditCxDes"));
    EditCxDes->setReadOnly(true);
    gc->addWidget(EditCxCod);
    gc->addWidget(EditCxDes, 1);
    rv->addWidget(grupoCx);
    PageControl->addTab(receb, QStringLiteral("Recebimento"));

    // "Resumo"
    auto *res = new QWidget(PageControl);
    auto *sv = new QVBoxLayout(res);
    auto *filtros = new QHBoxLayout;
    const auto filtro = [&](QLineEdit *&e, QLineEdit *&des, const char *nome, const char *nomeDes, const QString &rotulo) {
        filtros->addWidget(new QLabel(rotulo, res));
        e = new QLineEdit(res);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(70);
        filtros->addWidget(e);
        des = CriarEditDescricao(res, QString::fromLatin1(nomeDes));
        filtros->addWidget(des);
        e->installEventFilter(this);
        // The pointer is copied so that the connected lambda holds the edit itself rather than a
        // reference to the parameter of a call that has already returned.
        QLineEdit *codigo = e;
        connect(e, &QLineEdit::editingFinished, this, [this, codigo] { BuscarFiltro(codigo); });
        // textEdited fires only when the user types, not on setText, so a changed code drops its
        // old description while one filled in by the search keeps it.
        connect(e, &QLineEdit::textEdited, des, &QLineEdit::clear);
    };
    filtro(EditRCACod, EditRCADes, "EditRCACod", "EditRCADes", QStringLiteral("RCA"));
    filtro(EditResGCxCod, EditResGCxDes, "EditResGCxCod", "EditResGCxDes", QStringLiteral("Caixa"));
    filtro(EditFunCod, EditFunDes, "EditFunCod", "EditFunDes", QStringLiteral("Funcionário"));
    // The period starts as today by the server's clock, so a wrong date on the workstation does
    // not affect it.
    const QDate hoje = DataHoraServidor().date();
    DTPI = new QDateEdit(hoje, res);
    DTPI->setObjectName(QStringLiteral("DTPI"));
    DTPF = new QDateEdit(hoje, res);
    DTPF->setObjectName(QStringLiteral("DTPF"));
    filtros->addWidget(DTPI);
    filtros->addWidget(new QLabel(QStringLiteral("a"), res));
    filtros->addWidget(DTPF);
    BitBtn2 = new QPushButton(QStringLiteral("&Selecionar"), res);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BbResImpr = new QPushButton(QStringLiteral("&Imprimir"), res);
    BbResImpr->setObjectName(QStringLiteral("BbResImpr"));
    BitBtn4 = new QPushButton(QStringLiteral("Exportar"), res);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    filtros->addWidget(BitBtn2);
    filtros->addWidget(BbResImpr);
    filtros->addWidget(BitBtn4);
    filtros->addStretch();
    sv->addLayout(filtros);
    // Puts a summary grid in its own titled box and closes it to editing; the three grids share
    // the remaining height equally.
    const auto grupo = [&](const QString &titulo, QTableWidget *t) {
        auto *g = new QGroupBox(titulo, res);
        auto *l = new QVBoxLayout(g);
        t->setParent(g);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(t);
        sv->addWidget(g, 1);
    };
    GridNef = GradeCxVarejo(res, "GridNef",
                            {QStringLiteral("NF."), QStringLiteral("Série"), QStringLiteral("Parceiro"), QStringLiteral("Cod."), QStringLiteral("Descrição"),
                             QStringLiteral("Valor"), QStringLiteral("Dt. Venc."), QStringLiteral("Carregamento"), QStringLiteral("Empresa"),
                             QStringLiteral("Cob."), QStringLiteral("Sigla"), QStringLiteral("Cobrança"), QStringLiteral("Banco"), QStringLiteral("Agência"),
                             QStringLiteral("C.Corr."), QStringLiteral("RCA"), QStringLiteral("Localidade"), QStringLiteral("Fone"),
                             QStringLiteral("Apelido"), QStringLiteral("Dt. Lanc.")});
    grupo(QStringLiteral("Não Efetivadas(PENDENTES)"), GridNef);
    GridEf = GradeCxVarejo(res, "GridEf",
                           {QStringLiteral("Doc."), QStringLiteral("Cod."), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Juros"),
                            QStringLiteral("Desc."), QStringLiteral("Dt. Lanc."), QStringLiteral("Dt. Venc."), QStringLiteral("Cob."), QStringLiteral("Sigla"),
                            QStringLiteral("Cobrança"), QStringLiteral("Banco"), QStringLiteral("Agência"), QStringLiteral("C. Corr."),
                            QStringLiteral("Doc/cheque"), QStringLiteral("NF."), QStringLiteral("Apelido")});
    grupo(QStringLiteral("Efetivadas(ACERTADAS)"), GridEf);
    GridRes = GradeCxVarejo(res, "GridRes", {QStringLiteral("Cob"), QStringLiteral("Sigla"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    grupo(QStringLiteral("Resumo"), GridRes);
    auto *totais = new QHBoxLayout;
    const auto rotulo = [&](QLabel *&l, const char *nome) {
        l = new QLabel(res);
        l->setObjectName(QString::fromLatin1(nome));
        totais->addWidget(l);
    };
    totais->addWidget(new QLabel(QStringLiteral("Total Efetivado:"), res));
    rotulo(LbResEf, "LbResEf");
    totais->addWidget(new QLabel(QStringLiteral("Total Não Efetivado:"), res));
    rotulo(LbResNef, "LbResNef");
    totais->addWidget(new QLabel(QStringLiteral("Total:"), res));
    rotulo(LbTotal, "LbTotal");
    totais->addStretch();
    sv->addLayout(totais);
    PageControl->addTab(res, QStringLiteral("Resumo"));

    connect(tbSelecionar, &QPushButton::clicked, this, &TFrmCxVarejo::tbSelecionarClick);
    connect(tbReceber, &QPushButton::clicked, this, &TFrmCxVarejo::tbReceberClick);
    // The lambda drops the bool that tbGravarClick returns, which a button has no use for.
    connect(tbGravar, &QPushButton::clicked, this, [this] { tbGravarClick(); });
    // the save settles the instalments received
    protegerAcao(tbGravar, TDireito::Alterar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGridCli, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { MarcarNota(linha); });
    // Clicking the title of the mark column marks or clears everything; any other title opens a
    // search in that column.
    connect(DBGridCli->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
        else BuscarNaColunaTabela(DBGridCli, coluna, QStringLiteral("Busca de Parcelas"), QStringLiteral("Parcela não encontrada."));
    });
    // cellChanged also fires when the code itself fills a cell. m_mostrando is true during those
    // writes, so only changes that come from the user or the code search are read back into
    // Documentos.
    connect(DBGridDoc, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (!m_mostrando) LerDocumento(linha, coluna);
    });
    // The filter sees the space key before the grid does, which lets it open a search instead of
    // the grid using the key.
    DBGridDoc->installEventFilter(this);
    connect(EditDesc, &QLineEdit::returnPressed, this, &TFrmCxVarejo::DescontoEnter);
    connect(EditValorPago, &QLineEdit::returnPressed, this, &TFrmCxVarejo::ValorPagoEnter);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmCxVarejo::BitBtn2Click);
    connect(BbResImpr, &QPushButton::clicked, this, &TFrmCxVarejo::BbResImprClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmCxVarejo::BitBtn4Click);
    ModoSelecao();
    tbReceber->setEnabled(false);
    LerCaixa();
}

// The cashier and the receipt time are read again each time the window is shown, so reopening a
// hidden window does not keep old ones.
void TFrmCxVarejo::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    LerCaixa();
}

void TFrmCxVarejo::closeEvent(QCloseEvent *e)
{
    RegistrarFormFechado(this);
    QWidget::closeEvent(e);
}

void TFrmCxVarejo::keyPressEvent(QKeyEvent *e)
{
    // Escape abandons the receipt: the typed documents are dropped and the invoices read again. In
    // selection mode the key goes on to the default handling.
    if (e->key() == Qt::Key_Escape && tbGravar->isEnabled()) {
        tbSelecionarClick();
        return;
    }
    // Insert and Delete act on documents only while the grid itself has the focus. With a cell
    // editor open the focus is in the editor, so there Delete still removes a character.
    if (tbGravar->isEnabled() && DBGridDoc->hasFocus()) {
        if (e->key() == Qt::Key_Insert) return IncluirDocumento();
        if (e->key() == Qt::Key_Delete) return ExcluirDocumento();
    }
    QWidget::keyPressEvent(e);
}

// The employee's own cashier comes first; only when there is none does the company's configured
// retail cashier take its place. With neither, both edits stay empty.
void TFrmCxVarejo::LerCaixa()
{
    // This moment is the receipt date and time used by both the date check and the save, so the
    // two agree.
    Recebimento = DataHoraServidor();
    EditCxCod->clear();
    EditCxDes->clear();
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
    if (EditCxCod->text().toInt() > 0) return;
    const int caixa = ValorInteiro(SelecionarValor(QStringLiteral("select conf_cx_pvvarejo from conf where confempparcod=:0"), EmpresaAtual));
    if (caixa <= 0) return;
    EditCxCod->setText(QString::number(caixa));
    EditCxDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select cxdes from cx where cxcod =:0"), caixa)));
}

// Selection mode: invoices can be marked, documents cannot be edited. Receiving is offered only
// when there are invoices in the list.
void TFrmCxVarejo::ModoSelecao()
{
    tbReceber->setEnabled(!Notas.isEmpty());
    tbSelecionar->setEnabled(true);
    tbGravar->setEnabled(false);
    DBGridCli->parentWidget()->setEnabled(true);
    DBGridDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (QLineEdit *e : {EditDesc, EditValorPago, EditTroco}) e->setReadOnly(true);
}

// Receipt mode is the reverse of ModoSelecao, and a control switched here must be switched back
// there.
void TFrmCxVarejo::ModoRecebimento()
{
    tbReceber->setEnabled(false);
    tbSelecionar->setEnabled(false);
    tbGravar->setEnabled(true);
    // Disabling the group box blocks the invoice grid with it. A mark changed now would reload the
    // instalments and throw away the documents being typed.
    DBGridCli->parentWidget()->setEnabled(false);
    DBGridDoc->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    for (QLineEdit *e : {EditDesc, EditValorPago, EditTroco}) e->setReadOnly(false);
}

// Also serves as the reset: Escape and a finished save both end here. Everything that belongs to
// the earlier selection is cleared before the new invoices are read.
void TFrmCxVarejo::tbSelecionarClick()
{
    Parcelas.clear();
    Documentos.clear();
    LimparValores();
    try {
        Notas = NotasCaixaVarejo(TConexaoServico(), EmpresaAtual);
    } catch (const Excecao &e) {
        // After a failed read the list is emptied, so the window does not go on showing invoices
        // from an earlier selection.
        Notas.clear();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Marcas must have one entry per invoice, and MostrarNotas indexes it by the same position, so
    // it is resized before the grid is drawn.
    Marcas = QList<bool>(Notas.size(), false);
    MostrarNotas();
    MostrarDocumentos();
    ModoSelecao();
}

void TFrmCxVarejo::tbReceberClick()
{
    ModoRecebimento();
    DBGridDoc->setFocus();
}

// Grid row i is always invoice i of Notas: unmarked invoices are hidden, not removed. MarcarNota
// relies on this when it uses the clicked row as an index.
void TFrmCxVarejo::MostrarNotas()
{
    DBGridCli->setRowCount(0);
    for (int i = 0; i < Notas.size(); ++i) {
        const TNotaVarejo &n = Notas[i];
        DBGridCli->insertRow(i);
        const QVariantList valores{Marcas[i] ? QStringLiteral("X") : QStringLiteral(" "), n.apelido, n.numero, n.serie, n.parceiro, n.empresa,
                                   QVariant::fromValue(n.valor)};
        for (int c = 0; c < valores.size(); ++c) DBGridCli->setItem(i, c, ItemCxVarejo(valores[c]));
    }
    // with marks, only the marked invoices show
    const bool algum = Marcas.contains(true);
    // With five invoices and two marked, three rows are hidden; when the last mark is removed all
    // five show again.
    for (int i = 0; i < Notas.size(); ++i) DBGridCli->setRowHidden(i, algum && !Marcas[i]);
}

void TFrmCxVarejo::MarcarNota(int linha)
{
    if (linha < 0 || linha >= Notas.size()) return;
    // Each double click toggles the mark, and the whole selection is then loaded again, including
    // proposals for the other marked invoices.
    Marcas[linha] = !Marcas[linha];
    CarregarParcelasSelecionadas();
}

// m_marcarTodas holds what the next click will do. It is applied to every invoice, shown in the
// column title and then flipped, so clicks alternate between marking all and clearing all.
void TFrmCxVarejo::MarcarTodas()
{
    MostrarAguarde(agProcessando);
    for (bool &m : Marcas) m = m_marcarTodas;
    DBGridCli->horizontalHeaderItem(0)->setText(m_marcarTodas ? QStringLiteral("X") : QStringLiteral(" "));
    m_marcarTodas = !m_marcarTodas;
    try {
        // The waiting notice is closed on both paths; without the catch an exception would leave
        // it on the screen.
        CarregarParcelasSelecionadas();
    } catch (...) {
        FecharAguarde();
        throw;
    }
    FecharAguarde();
}

// Rebuilds instalments, documents and values from the current marks. Documents are proposed anew
// each time, so nothing edited earlier survives a change of marks.
void TFrmCxVarejo::CarregarParcelasSelecionadas()
{
    QList<TNotaVarejo> marcadas;
    for (int i = 0; i < Notas.size(); ++i)
        if (Marcas[i]) marcadas << Notas[i];
    Parcelas.clear();
    Documentos.clear();
    if (marcadas.isEmpty()) {
        LimparValores();
    } else {
        try {
            // If this read fails, Parcelas keeps the empty list set above, and the documents and
            // values that follow are proposed from that empty list.
            Parcelas = ParcelasNotasVarejo(TConexaoServico(), marcadas);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        Documentos = DocumentosPropostosVarejo(Parcelas);
        MostrarValores(ValoresPropostosVarejo(Parcelas));
    }
    MostrarNotas();
    MostrarDocumentos();
}

// Redraws the grid from Documentos, row i being document i. The descriptions of charge type and
// bank are looked up for each row and are not kept in the document.
void TFrmCxVarejo::MostrarDocumentos()
{
    // Without this flag each setItem below would fire cellChanged, and LerDocumento would read a
    // half-filled row back over the document.
    m_mostrando = true;
    DBGridDoc->setRowCount(0);
    for (int i = 0; i < Documentos.size(); ++i) {
        const TDocumentoVarejo &d = Documentos[i];
        DBGridDoc->insertRow(i);
        const QString cobranca = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod=:0"), d.cobranca));
        const QString banco = d.banco.isNull() ? QString() : ValorTexto(SelecionarValor(QStringLiteral("select bandes from ban where bancod=:0"), d.banco));
        DBGridDoc->setItem(i, ColVenc, ItemCxVarejo(d.vencimento.date().toString(QStringLiteral("dd/MM/yyyy")), true));
        // A code of 0 shows as an empty cell, and reading it back with toInt gives 0 again.
        DBGridDoc->setItem(i, ColCob, ItemCxVarejo(d.cobranca > 0 ? QString::number(d.cobranca) : QString(), true));
        DBGridDoc->setItem(i, ColCobranca, ItemCxVarejo(cobranca));
        DBGridDoc->setItem(i, ColValor, ItemCxVarejo(TextoValorCxVarejo(d.valor), true));
        DBGridDoc->setItem(i, ColNumero, ItemCxVarejo(d.numero, true));
        DBGridDoc->setItem(i, ColBanco, ItemCxVarejo(d.banco.isNull() ? QString() : d.banco.toString(), true));
        DBGridDoc->setItem(i, ColBancoDes, ItemCxVarejo(banco));
        DBGridDoc->setItem(i, ColAgencia, ItemCxVarejo(d.agencia, true));
        DBGridDoc->setItem(i, ColConta, ItemCxVarejo(d.contaCorrente, true));
    }
    m_mostrando = false;
}

// Space opens a search in two places: the three code filters of the summary and the code cells of
// the document grid. Returning true swallows the key, so no blank is typed.
bool TFrmCxVarejo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space
        && (objeto == EditRCACod || objeto == EditResGCxCod || objeto == EditFunCod)) {
        ListarFiltro(static_cast<QLineEdit *>(objeto));
        return true;
    }
    // In the document grid only the charge type and bank columns have a search, and only in
    // receipt mode; elsewhere the space key keeps its usual effect.
    if (objeto == DBGridDoc && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space
        && (DBGridDoc->currentColumn() == ColCob || DBGridDoc->currentColumn() == ColBanco) && tbGravar->isEnabled()) {
        PesquisarCelulaDocumento();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

namespace {
// Any edit other than the RCA and employee ones is taken as the cashier filter, so a fourth filter
// would need its own case here and in the description choice of the two methods below.
QString CampoFiltroCxVarejo(const TFrmCxVarejo &j, const QLineEdit *codigo)
{
    return codigo == j.EditRCACod ? QStringLiteral("rca") : codigo == j.EditFunCod ? QStringLiteral("funcionario") : QStringLiteral("caixa");
}
} // namespace

// Runs when a filter edit loses focus or gets Enter: the typed code is resolved to its
// description, with the list statement at hand for the search.
bool TFrmCxVarejo::BuscarFiltro(QLineEdit *codigo)
{
    QLineEdit *descricao = codigo == EditRCACod ? EditRCADes : codigo == EditFunCod ? EditFunDes : EditResGCxDes;
    const TSQLFiltroVarejo sql = SQLPesquisaFiltro(CampoFiltroCxVarejo(*this, codigo));
    return BuscarCodigoDigitado(nullptr, codigo, {descricao}, sql.descricao, sql.lista, nullptr);
}

// Opens the list straight away, without resolving the typed code first; this is the path of the
// space key.
bool TFrmCxVarejo::ListarFiltro(QLineEdit *codigo)
{
    QLineEdit *descricao = codigo == EditRCACod ? EditRCADes : codigo == EditFunCod ? EditFunDes : EditResGCxDes;
    return PesquisarCodigoSemFonte({codigo}, {descricao}, SQLPesquisaFiltro(CampoFiltroCxVarejo(*this, codigo)).lista);
}

// Returns false for a row that is not a document, a column without a search, or a search that
// ended without a choice; the cell is then unchanged.
bool TFrmCxVarejo::PesquisarCelulaDocumento()
{
    const int linha = DBGridDoc->currentRow(), coluna = DBGridDoc->currentColumn();
    if (linha < 0 || linha >= Documentos.size() || (coluna != ColCob && coluna != ColBanco)) return false;
    const QString sql = coluna == ColCob ? QStringLiteral("Select tccod as Código,tcdes as Descrição from tc where cast(tccod as varchar(254)) Like :0 order by tccod")
                                         : QStringLiteral("Select bancod as Código,bandes as Descrição from ban where cast(bancod as varchar(254)) Like :0 order by bancod");
    // The search function works on line edits, so two temporary ones carry the code in and out;
    // the description is not used, as LerDocumento looks it up.
    QLineEdit codigo, descricao;
    codigo.setText(DBGridDoc->item(linha, coluna) ? DBGridDoc->item(linha, coluna)->text() : QString());
    if (!PesquisarCodigoSemFonte({&codigo}, {&descricao}, sql, false, true, false)) return false;
    // the cell's change reads the row again and shows the description
    if (!DBGridDoc->item(linha, coluna)) DBGridDoc->setItem(linha, coluna, ItemCxVarejo(QString(), true));
    DBGridDoc->item(linha, coluna)->setText(codigo.text());
    return true;
}

// Copies a grid row into its document after a change. The whole row is read whichever cell
// changed, so the document always matches what the grid shows.
void TFrmCxVarejo::LerDocumento(int linha, int coluna)
{
    if (linha < 0 || linha >= Documentos.size()) return;
    TDocumentoVarejo &d = Documentos[linha];
    const auto texto = [&](int c) { return DBGridDoc->item(linha, c) ? DBGridDoc->item(linha, c)->text().trimmed() : QString(); };
    const QDate venc = QDate::fromString(texto(ColVenc), QStringLiteral("dd/MM/yyyy"));
    const QDate hoje = DataHoraServidor().date();
    // The question comes only when the due date itself was changed to another day before today. If
    // today is the 10th, going from the 15th to the 5th asks and going to the 12th does not;
    // editing the amount of a row already overdue does not ask either.
    if (coluna == ColVenc && venc.isValid() && venc != d.vencimento.date() && venc < hoje
        && MostrarMensagem(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") + hoje.toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral("). Continuar mesmo assim?"),
                           tmConfirmacao) != mrYes) {
        // the earlier date back, the cursor kept there
        m_mostrando = true;
        // The text is restored from the document, which has not been changed yet. The flag around
        // it keeps this write from calling the method again.
        DBGridDoc->item(linha, ColVenc)->setText(d.vencimento.date().toString(QStringLiteral("dd/MM/yyyy")));
        m_mostrando = false;
        DBGridDoc->setCurrentCell(linha, ColVenc);
        return;
    }
    // Text that is not a date in dd/MM/yyyy leaves the document without a due date instead of
    // keeping the earlier one.
    d.vencimento = venc.isValid() ? QDateTime(venc, QTime()) : QDateTime();
    d.cobranca = texto(ColCob).toInt();
    d.valor = TextoParaValor(texto(ColValor));
    d.numero = texto(ColNumero);
    // Empty text, text that is not a number and 0 all become a null bank, which leaves the bank
    // description blank.
    d.banco = texto(ColBanco).toInt() > 0 ? QVariant(texto(ColBanco).toInt()) : QVariant();
    d.agencia = texto(ColAgencia);
    d.contaCorrente = texto(ColConta);
    // The two description cells are written by the code, so the flag is raised again to keep
    // cellChanged from re-entering.
    m_mostrando = true;
    if (DBGridDoc->item(linha, ColCobranca))
        DBGridDoc->item(linha, ColCobranca)->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod=:0"), d.cobranca)));
    if (DBGridDoc->item(linha, ColBancoDes))
        DBGridDoc->item(linha, ColBancoDes)
            ->setText(d.banco.isNull() ? QString() : ValorTexto(SelecionarValor(QStringLiteral("select bandes from ban where bancod=:0"), d.banco)));
    m_mostrando = false;
    // This only warns: the document keeps the value, and the totals are updated with it.
    if (d.valor <= Decimal(0)) MostrarMensagem(QStringLiteral("Informe o valor do pagamento."), tmAdvertencia);
    AtualizarValores();
}

// A new document starts from the defaults of the last instalment, with the number left blank to be
// typed. Without instalments there is nothing to copy, so nothing is added.
void TFrmCxVarejo::IncluirDocumento()
{
    if (Parcelas.isEmpty()) return;
    TDocumentoVarejo d = DocumentoPadraoVarejo(Parcelas.last());
    d.numero.clear();
    Documentos << d;
    MostrarDocumentos();
    DBGridDoc->setCurrentCell(int(Documentos.size()) - 1, ColVenc);
    // The new document's amount enters the launched total at once, and the difference follows.
    AtualizarValores();
}

void TFrmCxVarejo::ExcluirDocumento()
{
    const int l = DBGridDoc->currentRow();
    if (l < 0 || l >= Documentos.size()) return;
    // The document leaves the list first and the grid is then redrawn, so row numbers and list
    // positions match again.
    Documentos.removeAt(l);
    MostrarDocumentos();
    AtualizarValores();
}

// The edits are where these amounts are kept between steps. Difference and change are not read but
// calculated again from the other four.
TValoresVarejo TFrmCxVarejo::ValoresDigitados() const
{
    TValoresVarejo v;
    v.valor = TextoParaValor(EditValor->text());
    v.lancado = TextoParaValor(EditValorLan->text());
    v.desconto = TextoParaValor(EditDesc->text());
    v.pago = TextoParaValor(EditValorPago->text());
    v.recalcular();
    return v;
}

void TFrmCxVarejo::MostrarValores(const TValoresVarejo &v)
{
    EditValor->setText(TextoValorCxVarejo(v.valor));
    EditValorLan->setText(TextoValorCxVarejo(v.lancado));
    EditDesc->setText(TextoValorCxVarejo(v.desconto));
    EditDif->setText(TextoValorCxVarejo(v.diferenca));
    EditValorPago->setText(TextoValorCxVarejo(v.pago));
    EditTroco->setText(TextoValorCxVarejo(v.troco));
}

void TFrmCxVarejo::LimparValores()
{
    for (QLineEdit *e : {EditValor, EditValorLan, EditDesc, EditDif, EditValorPago, EditTroco}) e->clear();
}

void TFrmCxVarejo::AtualizarValores()
{
    // While the save is running the amounts on screen stay as they were validated.
    if (m_gravando) return;
    TValoresVarejo v = ValoresDigitados();
    // The launched value always comes from the documents, while invoice value, discount and paid
    // value are kept as shown.
    v.lancado = SomaDocumentosVarejo(Documentos);
    v.recalcular();
    MostrarValores(v);
}

// Enter in the discount field recalculates the difference and change and rewrites all amounts in
// the standard format. ValorPagoEnter does the same for the amount paid.
void TFrmCxVarejo::DescontoEnter()
{
    MostrarValores(ValoresDigitados());
}

void TFrmCxVarejo::ValorPagoEnter()
{
    MostrarValores(ValoresDigitados());
}

// Checks in order the user's right, the cashier's date, the amounts and the documents, and saves
// only when all pass. Any refusal returns false with the window still in receipt mode and the
// typed documents in place.
bool TFrmCxVarejo::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    // This comes before m_gravando is set: posting the cell runs LerDocumento, and its refresh of
    // the totals would otherwise be skipped, leaving old amounts to be validated below.
    DBGridDoc->setCurrentIndex(QModelIndex());   // a document being typed is posted
    m_gravando = true;
    // The destructor clears the flag on every way out, including the early returns and an
    // exception.
    struct TFimGravacao {
        bool &g;
        ~TFimGravacao() { g = false; }
    } fim{m_gravando};
    if (!ValidarDataLancamentoCaixaEdit(EditCxCod, Recebimento.date())) return false;
    const TValoresVarejo v = ValoresDigitados();
    const QStringList valores = ValidarValoresVarejo(v.diferenca, v.desconto);
    // All the messages about the amounts are shown before the save is refused, so the user can
    // correct them together.
    for (const QString &m : valores) MostrarMensagem(m, tmAdvertencia);
    if (!valores.isEmpty()) return false;
    try {
        const TConexaoServico conexao;
        // An empty text means the documents were accepted; otherwise it is the message to show.
        const QString documento = ValidarDocumentosVarejo(conexao, Documentos);
        if (!documento.isEmpty()) {
            MostrarMensagem(documento, tmAdvertencia);
            return false;
        }
        GravarEfetivacaoVarejo(conexao, Parcelas, Documentos, EditCxCod->text().toInt(), Recebimento);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Reads the invoices again and goes back to selection mode, so the documents just saved cannot
    // be saved a second time from this screen.
    tbSelecionarClick();
    return true;
}

// Fills the three summary grids and the totals. All queries use the same filter, so the lists and
// the totals describe the same period and codes.
void TFrmCxVarejo::BitBtn2Click()
{
    TFiltroResumoVarejo f;
    f.empresa = EmpresaAtual;
    f.inicio = DTPI->date();
    f.fim = DTPF->date();
    // An empty or non-numeric code becomes 0 in the filter; the same goes for the cashier and the
    // employee.
    f.rca = EditRCACod->text().toInt();
    f.caixa = EditResGCxCod->text().toInt();
    f.funcionario = EditFunCod->text().toInt();
    try {
        const TConexaoServico conexao;
        EncherGradeCxVarejo(GridNef, *AbrirNaoEfetivadas(conexao, f));
        EncherGradeCxVarejo(GridEf, *AbrirEfetivadas(conexao, f));
        const QList<TResumoCobrancaVarejo> resumo = MontarResumoCobranca(conexao, f);
        GridRes->setRowCount(0);
        for (int i = 0; i < resumo.size(); ++i) {
            GridRes->insertRow(i);
            const QVariantList valores{resumo[i].cobranca, resumo[i].sigla, resumo[i].descricao, QVariant::fromValue(resumo[i].soma)};
            for (int c = 0; c < valores.size(); ++c) GridRes->setItem(i, c, ItemCxVarejo(valores[c]));
        }
        GridRes->setFocus();
        // The overall total is the sum of these two figures, not a third query, so the three
        // labels always add up.
        const Decimal ef = TotalEfetivado(conexao, f), nef = TotalNaoEfetivado(conexao, f);
        LbResEf->setText(TextoValorCxVarejo(ef));
        LbResNef->setText(TextoValorCxVarejo(nef));
        LbTotal->setText(TextoValorCxVarejo(ef + nef));
        // The report data is taken from the grids just filled, so it holds the same texts as the
        // screen. It is set last: if a query above fails, the data kept from an earlier selection
        // is not replaced.
        DefinirDadosResumoVarejo({TitulosGradeCxVarejo(GridNef), TitulosGradeCxVarejo(GridEf), LinhasGradeCxVarejo(GridNef), LinhasGradeCxVarejo(GridEf),
                                  resumo});
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFrmCxVarejo::BbResImprClick()
{
    // Printing is refused only when all three grids are empty; one with rows is enough.
    if (GridRes->rowCount() == 0 && GridEf->rowCount() == 0 && GridNef->rowCount() == 0) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    const QString municipio =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual));
    const QDate hoje = DataHoraServidor().date();
    // The month name comes from the Brazilian Portuguese locale, so the line reads the same
    // whatever the language of the workstation.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString data = municipio + QStringLiteral(", ") + hoje.toString(QStringLiteral("dd")) + QStringLiteral(" de ") +
                         br.monthName(hoje.month()) + QStringLiteral(" de ") + hoje.toString(QStringLiteral("yyyy"));
    try {
        // Names and values are paired by position. The totals are taken from the labels, so they
        // are those of the last selection even if the filters have been edited since.
        ImprimirRAV(QStringLiteral("EfRes.RAV"), {QStringLiteral("Data"), QStringLiteral("TotalEfe"), QStringLiteral("TotalNefe"), QStringLiteral("Total")},
                    {data, LbResEf->text(), LbResNef->text(), LbTotal->text()});
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFrmCxVarejo::BitBtn4Click()
{
    const QString pasta = PastaAreaTrabalho();
    // The adapters read the models of the grids directly, so what is exported is what the grids
    // hold now. Each grid goes to its own file in the desktop folder.
    TFonteModelo nef(GridNef->model()), ef(GridEf->model()), res(GridRes->model());
    ExportarDados(nef, QDir(pasta).filePath(QStringLiteral("Nao Efetivadas")));
    ExportarDados(ef, QDir(pasta).filePath(QStringLiteral("Efetivadas")));
    ExportarDados(res, QDir(pasta).filePath(QStringLiteral("Resumo")));
}
