// The "Pagamento" tab of the purchase order window: the plan's instalments of the order's value
// + IPI and the typed instalment (number, charge type, value, due date).
#include "purchasing/orders/FormPedCompra.h"

#include "purchasing/orders/FormPedCompraInterno.h"

#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/orders/FornecedorPedido.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the instalment grid with the panel for the typed instalment below it. The panel is kept
// in m_painelParcela, which ligarPagamento uses to tell whether focus is still inside it, so this
// has to run first.
void TFormPedCompra::montarAbaPagamento()
{
    auto *pagamento = new QWidget(PageControl);
    auto *vp = new QVBoxLayout(pagamento);
    GridParcelas = GradePC(pagamento, "GridParcelas",
                         {QStringLiteral("Parcela"), QStringLiteral("Cobrança"), QStringLiteral("Descrição"), QStringLiteral("Valor"),
                          QStringLiteral("Dt. Venc.")});
    vp->addWidget(GridParcelas, 1);
    auto *painel = new QGroupBox(pagamento);
    painel->setObjectName(QStringLiteral("PainelParcela"));
    auto *hp = new QHBoxLayout(painel);
    EditParcela = EditPC(painel, "EditParcela");
    SomenteDigitosPC(EditParcela);
    EditParcTcCod = EditPC(painel, "EditParcTcCod");
    EditParcTcDes = EditPC(painel, "EditParcTcDes", true);
    BtnParcTc = BotaoListaPC(painel, "BtnParcTc");
    EditParcValor = EditPC(painel, "EditParcValor");
    SomenteDigitosPC(EditParcValor, QStringLiteral("[0-9,]*"));
    EditParcVenc = EditPC(painel, "EditParcVenc");
    EditParcVenc->setInputMask(QStringLiteral("99/99/9999;_"));
    hp->addWidget(new QLabel(QStringLiteral("Parcela"), painel));
    hp->addWidget(EditParcela);
    hp->addWidget(new QLabel(QStringLiteral("Tipo de Cobrança"), painel));
    hp->addLayout(LinhaCodigoPC(EditParcTcCod, BtnParcTc, {EditParcTcDes}), 1);
    hp->addWidget(new QLabel(QStringLiteral("Valor"), painel));
    hp->addWidget(EditParcValor);
    hp->addWidget(new QLabel(QStringLiteral("Vencimento"), painel));
    hp->addWidget(EditParcVenc);
    vp->addWidget(painel);
    PageControl->addTab(pagamento, QStringLiteral("Pagamento"));
    m_painelParcela = painel;
}

// Wires the widgets that montarAbaPagamento created. Leaving the number edit and double-clicking a
// grid line both end in SairNumeroParcela, which decides what happens to an existing instalment.
void TFormPedCompra::ligarPagamento()
{
    m_lookupParcTc = VincularLookupCodigo(EditParcTcCod, BtnParcTc, kSqlPedidoCobranca, kListaCobrancaPC, {EditParcTcDes});
    QWidget *painel = m_painelParcela;
    connect(EditParcela, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairNumeroParcela(); }); });
    connect(GridParcelas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        // Grid row l is also the index in Pedido.parcelas, because mostrarParcelas fills the rows
        // in the list's order.
        if (m_estado == Consulta || l < 0 || l >= DM->Pedido.parcelas.size()) return;
        // Forgets the last number asked about, so that a second double-click on the same line asks
        // again.
        m_parcelaAoEntrar.clear();
        EditParcela->setText(QString::number(DM->Pedido.parcelas[l].numero));
        ExecutarTratandoExcecao([this] { SairNumeroParcela(); });
    });
    // leaving the instalment panel clears its edits
    connect(qApp, &QApplication::focusChanged, this, [this, painel](QWidget *antes, QWidget *depois) {
        // Focus moving between the panel's own edits keeps their text; antes is null when no
        // widget had focus before, and then nothing is cleared.
        if (antes && painel->isAncestorOf(antes) && !(depois && painel->isAncestorOf(depois)))
            for (QLineEdit *e : {EditParcela, EditParcTcCod, EditParcTcDes, EditParcValor, EditParcVenc}) e->clear();
    });
    EditParcela->installEventFilter(this);
}

// Redraws the grid from DM->Pedido.parcelas, so it has to follow each change to that list. An
// instalment without a charge type shows a blank code instead of 0.
void TFormPedCompra::mostrarParcelas()
{
    const QList<TParcelaPedido> &ps = DM->Pedido.parcelas;
    GridParcelas->setRowCount(int(ps.size()));
    for (int k = 0; k < ps.size(); ++k) {
        CelulaPC(GridParcelas, k, 0, QString::number(ps[k].numero));
        CelulaPC(GridParcelas, k, 1, ps[k].cobranca > 0 ? QString::number(ps[k].cobranca) : QString());
        CelulaPC(GridParcelas, k, 2, ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), ps[k].cobranca)));
        CelulaPC(GridParcelas, k, 3, FormatoPC(ps[k].valor, 2), true);
        CelulaPC(GridParcelas, k, 4, ps[k].vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

void TFormPedCompra::GerarParcelas()
{
    lerCabecalho();
    // An order without value has nothing to divide, so the present instalments and the grid stay
    // as they are.
    if (DM->Totais().total <= Decimal(0)) return;
    // unsaved changes go: the stored instalments come back, the plan's are written over them
    QList<TParcelaPedido> guardadas;
    if (DM->Carregado()) {
        // A separate TDMPC reads the stored order, so that only the instalments return to their
        // saved state while the header and items in DM keep their unsaved changes.
        TDMPC lido;
        lido.Abrir(DM->Pedido.codigo);
        guardadas = lido.Pedido.parcelas;
    }
    DM->Pedido.parcelas = guardadas;
    DM->GerarParcelas();
    mostrarParcelas();
}

void TFormPedCompra::SairNumeroParcela()
{
    // Leading zeros go so that one number has one text: 003 becomes 3 and matches a remembered 3,
    // while 000 becomes empty and counts as no number.
    QString texto = EditParcela->text();
    while (texto.startsWith(QLatin1Char('0'))) texto.remove(0, 1);
    EditParcela->setText(texto);
    const int numero = texto.toInt();
    // editingFinished can fire more than once for one number; the remembered text keeps the
    // question from being repeated.
    if (numero <= 0 || texto == m_parcelaAoEntrar) return;
    m_parcelaAoEntrar = texto;
    const int k = DM->IndiceParcela(numero);
    // A number not yet in the order is a new instalment: the edits stay open for the rest of its
    // data.
    if (k < 0) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        const TParcelaPedido &p = DM->Pedido.parcelas[k];
        EditParcTcCod->setText(QString::number(p.cobranca));
        EditParcTcDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), p.cobranca)));
        EditParcValor->setText(FormatoPC(p.valor, 2));
        EditParcVenc->setText(p.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    // Only mrExcluir deletes, but the renumbering, redrawing and clearing below run for every
    // answer other than mrAlterar.
    if (r == QLatin1String("mrExcluir")) DM->ExcluirParcela(numero);
    DM->RenumerarParcelas();
    mostrarParcelas();
    for (QLineEdit *e : {EditParcela, EditParcTcCod, EditParcTcDes, EditParcValor, EditParcVenc}) e->clear();
    m_parcelaAoEntrar.clear();
    EditParcela->setFocus();
}

bool TFormPedCompra::GravarParcelaDigitada()
{
    TParcelaPedido p;
    p.numero = EditParcela->text().toInt();
    p.cobranca = EditParcTcCod->text().toInt();
    p.valor = TextoParaValor(EditParcValor->text());
    // An empty or incomplete date gives an invalid QDate, which ValidarParcelaDigitada refuses.
    p.vencimento = QDate::fromString(EditParcVenc->text(), QStringLiteral("dd/MM/yyyy"));
    QLineEdit *foco = nullptr;
    // Follows the order of the checks in ValidarParcelaDigitada, so that focus goes to the edit
    // its message is about; change both together. Number 2 with charge type 0 picks the charge
    // edit.
    if (p.numero <= 0) foco = EditParcela;
    else if (p.cobranca <= 0) foco = EditParcTcCod;
    else if (p.valor <= Decimal(0)) foco = EditParcValor;
    else foco = EditParcVenc;
    try {
        ValidarParcelaDigitada(p);
    } catch (const std::exception &e) {
        foco->setFocus();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    DM->GravarParcela(p);
    mostrarParcelas();
    for (QLineEdit *e : {EditParcela, EditParcTcCod, EditParcTcDes, EditParcValor, EditParcVenc}) e->clear();
    // Without this, typing the number just stored would not bring up the question about the
    // existing instalment.
    m_parcelaAoEntrar.clear();
    EditParcela->setFocus();
    return true;
}
