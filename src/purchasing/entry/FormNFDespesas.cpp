// The goods-entry window's other documents ("Despesas"): freight and other invoices typed,
// brought back from the list to change or delete, and listed with their total.
#include "purchasing/entry/FormNF.h"

#include "purchasing/entry/FormNFInterno.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

// Builds the panel for the extra documents and moves each one between the boxes, the entry object
// m_lanc and the grid. IncluirDespesa gathers the boxes into a TDespesaDigitada, has m_lanc
// validate and store it, then rebuilds the grid. Leaving certain boxes or double-clicking a row
// runs VerificarDespesa, which looks for the typed document in m_lanc->QueryNFOD and offers to
// change or delete it. The grid model is only a picture of that dataset, so code that alters the
// dataset must call mostrarDespesas afterwards. montarDespesas has to run before the other
// methods, since it creates the widgets they use.
QWidget *TFormNF::montarDespesas()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Panel5"));
    auto *g = new QGridLayout(pagina);
    const auto edit = [pagina](const char *nome, bool leitura = false) { return EditEntrada(pagina, nome, leitura); };
    const auto botao = [pagina](const char *nome, const char *dica) { return BotaoEntrada(pagina, nome, dica); };
    Edit3 = edit("Edit3");
    bbOpNF2 = botao("bbOpNF2", "Listagem de Operações");
    EditOpNFDes2 = edit("EditOpNFDes2", true);
    Edit4 = edit("Edit4");
    bbForn2 = botao("bbForn2", "Listagem de Fornecedores");
    EditForDes2 = edit("EditForDes2", true);
    Edit5 = edit("Edit5");
    Edit6 = edit("Edit6");
    MKDEmi = edit("MKDEmi");
    MKDSaid = edit("MKDSaid");
    MKVencDesp = edit("MKVencDesp");
    // With this mask an unfilled date reads as "//" and not as an empty string, so isEmpty() can't
    // detect a blank date.
    for (QLineEdit *d : {MKDEmi, MKDSaid, MKVencDesp}) d->setInputMask(QStringLiteral("99/99/9999;_"));
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    Edit9 = edit("Edit9");
    EditTCODCod = edit("EditTCODCod");
    bbTCOD = botao("bbTCOD", "Listagem de Tipos de Cobrança");
    EditTCODDes = edit("EditTCODDes", true);
    EditNFODObs = edit("EditNFODObs");
    const struct {
        const char *rotulo;
        QList<QWidget *> ws;
    } campos[] = {{"Operação", {Edit3, bbOpNF2, EditOpNFDes2}},
                  {"Fornecedor", {Edit4, bbForn2, EditForDes2}},
                  {"Nota Fiscal", {Edit5}},
                  {"Serie", {Edit6}},
                  {"Dt. Emissão", {MKDEmi}},
                  {"Dt. Saída", {MKDSaid}},
                  {"B. Cálc. ICMS", {Edit7}},
                  {"Valor ICMS", {Edit8}},
                  {"Valor Total", {Edit9}},
                  {"Tipo de Cobrança", {EditTCODCod, bbTCOD, EditTCODDes}},
                  {"Observação", {EditNFODObs}},
                  {"Vencimento", {MKVencDesp}}};
    int n = 0;
    for (const auto &c : campos) {
        // Four fields per band, each band taking a label row and a box row. Field 9, "Tipo de
        // Cobrança", gets 9 / 4 * 2 = 4, so its label is at row 4, column 1 and its boxes at row
        // 5. The twelve fields fill rows 0 to 5, so a thirteenth would collide with the grid
        // placed at row 6.
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina), n / 4 * 2, n % 4);
        auto *w = new QWidget(pagina);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget *x : c.ws) h->addWidget(x, x->inherits("QToolButton") ? 0 : 1);
        g->addWidget(w, n / 4 * 2 + 1, n % 4);
        ++n;
    }
    DBGrid1 = new QTableView(pagina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The column order is shared by these headers, the appendRow in mostrarDespesas and the
    // double-click handler, which reads columns 0 to 3 by number. Change all three together.
    m_despesas = new QStandardItemModel(0, 13, this);
    m_despesas->setHorizontalHeaderLabels({QStringLiteral("Operação"), QStringLiteral("Fornecedor"), QStringLiteral("Nota"), QStringLiteral("Série"),
                                           QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída"), QStringLiteral("Bs. Cálc. ICMS"),
                                           QStringLiteral("Valor ICMS"), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor Total"),
                                           QStringLiteral("Vencimento"), QStringLiteral("Observação")});
    DBGrid1->setModel(m_despesas);
    g->addWidget(DBGrid1, 6, 0, 1, 4);
    lbTotalNFOD = new QLabel(pagina);
    lbTotalNFOD->setObjectName(QStringLiteral("lbTotalNFOD"));
    g->addWidget(new QLabel(QStringLiteral("Total Despesas: "), pagina), 7, 2);
    g->addWidget(lbTotalNFOD, 7, 3);
    return pagina;
}

void TFormNF::ligarDespesas()
{
    lookup(Edit3, {EditOpNFDes2}, bbOpNF2);
    lookup(Edit4, {EditForDes2}, bbForn2);
    lookup(EditTCODCod, {EditTCODDes}, bbTCOD);
    // a row of the documents brought back through the exits of its boxes
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!m_editando) return;
        // Columns 0 and 1 display descriptions, so the codes come from Qt::UserRole; number and
        // series are their own text. setText doesn't emit editingFinished, which is why
        // VerificarDespesa is called explicitly below.
        Edit3->setText(m_despesas->item(i.row(), 0)->data(Qt::UserRole).toString());
        Edit4->setText(m_despesas->item(i.row(), 1)->data(Qt::UserRole).toString());
        Edit5->setText(m_despesas->item(i.row(), 2)->text());
        Edit6->setText(m_despesas->item(i.row(), 3)->text());
        ExecutarTratandoExcecao([this] { VerificarDespesa(); });
    });
    // A masked date emits editingFinished only when every digit is filled in, so leaving a
    // half-typed date doesn't start the check.
    for (QLineEdit *e : {Edit5, Edit6, Edit7, Edit8, Edit9, MKDEmi, MKDSaid})
        connect(e, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { VerificarDespesa(); }); });
}

void TFormNF::IncluirDespesa()
{
    if (m_lanc->operacao() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    // The initialiser is positional and its values are all strings, so two swapped boxes would
    // still compile. VerificarDespesa builds the same structure and must keep the same order.
    TDespesaDigitada d{Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text(), MKDEmi->text(), MKDSaid->text(), Edit7->text(), Edit8->text(),
                       Edit9->text(), MKVencDesp->text(), EditTCODCod->text(), EditNFODObs->text()};
    // A blank number skips the duplicate test and goes on to ValidarDespesa. On a duplicate only
    // the series is cleared, so the rest of the typing is kept.
    if (!d.Numero.trimmed().isEmpty() && m_lanc->DespesaJaLancada(d)) {
        MostrarMensagem(QStringLiteral("Despesa já lançada no Sistema."), tmAdvertencia);
        Edit6->clear();
        return;
    }
    QString caixa;
    // The entry's own callback is set aside while validation messages appear as warnings. It is
    // put back before ok is tested, so the refusal path also leaves it restored.
    const auto informar = m_lanc->Informar;
    m_lanc->Informar = [](const QString &t) { MostrarMensagem(t, tmAdvertencia); };
    const bool ok = m_lanc->ValidarDespesa(d, caixa);
    m_lanc->Informar = informar;
    if (!ok) {
        // caixa is filled by ValidarDespesa and tells focarCaixa which box to go to; the typed
        // values stay for correction.
        focarCaixa(caixa);
        return;
    }
    m_lanc->GravarDespesa(d);
    mostrarDespesas();
    limparPainelDespesa();
    Edit3->setFocus();
}

void TFormNF::VerificarDespesa()
{
    if (!m_editando) return;
    TDespesaDigitada d{Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text(), MKDEmi->text(), MKDSaid->text(), Edit7->text(), Edit8->text(),
                       Edit9->text(), MKVencDesp->text(), EditTCODCod->text(), EditNFODObs->text()};
    if (m_lanc->DespesaJaLancada(d)) {
        MostrarMensagem(QStringLiteral("Despesa já lançada no Sistema."), tmAdvertencia);
        Edit6->clear();
        return;
    }
    // All four boxes must be filled before the search, although the operation isn't part of the
    // search key.
    if (d.Operacao.trimmed().isEmpty() || d.Fornecedor.trimmed().isEmpty() || d.Numero.trimmed().isEmpty() || d.Serie.trimmed().isEmpty()) return;
    TDataSet &od = m_lanc->QueryNFOD;
    // Supplier and number are compared as integers and the series as typed. Supplier "12", number
    // "00345" and series "1" look for 12, 345 and "1"; text that isn't a number becomes 0. The
    // campo() reads below depend on the row found here.
    if (!od.localizar({QStringLiteral("nfodforparcod"), QStringLiteral("nfodnum"), QStringLiteral("nfodserie")},
                      {d.Fornecedor.toInt(), d.Numero.toInt(), d.Serie}))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        const auto data = [&od](const char *c) { return od.campo(QLatin1String(c)).data().toString(QStringLiteral("dd/MM/yyyy")); };
        const auto valor = [&od](const char *c) { return FormatarNumero(QStringLiteral("#0.00"), od.campo(QLatin1String(c)).decimal()); };
        // Supplier, number and series aren't reloaded because they are the key that found this
        // row. The return at the end of this branch keeps the loaded values from being wiped by
        // limparPainelDespesa.
        Edit3->setText(od.campo(QStringLiteral("nfodopnfcod")).texto());
        MKDEmi->setText(data("nfoddemi"));
        MKDSaid->setText(data("nfoddsai"));
        Edit7->setText(valor("nfodbcicms"));
        Edit8->setText(valor("nfodvicms"));
        EditNFODObs->setText(od.campo(QStringLiteral("nfodobs_1")).texto());
        EditTCODCod->setText(od.campo(QStringLiteral("nfodtccod")).texto());
        EditTCODDes->setText(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), od.campo(QStringLiteral("nfodtccod")).inteiro()).toString());
        Edit9->setText(valor("nfodvc"));
        MKVencDesp->setText(data("nfoddvenc"));
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        // Uses the same three converted values as the search, so the row removed is the one the
        // user was asked about. Control then falls through to the clearing, as it does for any
        // answer other than mrAlterar or mrExcluir.
        m_lanc->ExcluirDespesa(d.Fornecedor.toInt(), d.Numero.toInt(), d.Serie);
        mostrarDespesas();
    }
    limparPainelDespesa();
}

// clear() doesn't emit editingFinished, so emptying the panel doesn't set off VerificarDespesa.
// The date boxes keep their masks.
void TFormNF::limparPainelDespesa()
{
    for (QLineEdit *e : {Edit3, EditOpNFDes2, Edit4, EditForDes2, Edit5, Edit6, MKDEmi, MKDSaid, Edit7, Edit8, Edit9, MKVencDesp, EditTCODCod, EditTCODDes,
                         EditNFODObs})
        e->clear();
}

void TFormNF::mostrarDespesas()
{
    // Removes the rows but keeps the headers, which clear() would also drop. It comes before the
    // ativo() test so that a closed dataset leaves an empty grid; in that case the totals aren't
    // refreshed.
    m_despesas->setRowCount(0);
    TDataSet &d = m_lanc->QueryNFOD;
    if (!d.ativo()) return;
    for (int r = 0; r < d.quantidadeRegistros(); ++r) {
        const auto v = [&d, r](const char *c) { return d.valorNaPosicao(r, d.campo(QLatin1String(c))); };
        // Each row runs three selects, for the operation, supplier and charge type descriptions,
        // so 30 documents cost 90 queries per refresh.
        auto *op = new QStandardItem(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod = :0"), v("nfodopnfcod")).toString());
        // The code is hidden behind the description for the double-click handler; without it the
        // operation box would come back empty.
        op->setData(v("nfodopnfcod"), Qt::UserRole);
        auto *forn = new QStandardItem(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), v("nfodforparcod")).toString());
        forn->setData(v("nfodforparcod"), Qt::UserRole);
        // The model takes ownership of these items. A null date turns into an invalid QDate, whose
        // text is empty, so its cell stays blank.
        m_despesas->appendRow({op, forn, new QStandardItem(v("nfodnum").toString()), new QStandardItem(v("nfodserie").toString()),
                               new QStandardItem(v("nfoddemi").toDate().toString(QStringLiteral("dd/MM/yyyy"))),
                               new QStandardItem(v("nfoddsai").toDate().toString(QStringLiteral("dd/MM/yyyy"))),
                               new QStandardItem(moedaEntrada(ValorDecimal(v("nfodbcicms")))), new QStandardItem(moedaEntrada(ValorDecimal(v("nfodvicms")))),
                               new QStandardItem(v("nfodtccod").toString()),
                               new QStandardItem(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), v("nfodtccod")).toString()),
                               new QStandardItem(moedaEntrada(ValorDecimal(v("nfodvc")))),
                               new QStandardItem(v("nfoddvenc").toDate().toString(QStringLiteral("dd/MM/yyyy"))), new QStandardItem(v("nfodobs_1").toString())});
    }
    mostrarTotais();
}
