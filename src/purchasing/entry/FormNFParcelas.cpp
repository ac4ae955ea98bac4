// The goods-entry window's instalments ("Condições de Pagamento"): typed, brought back from the
// list to change or delete, and listed with their total.
#include "purchasing/entry/FormNF.h"

#include "purchasing/entry/FormNFInterno.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QRegularExpression>

// The instalments typed against the invoice, on its page below the observation.
QGroupBox *TFormNF::montarParcelas(QWidget *pagina)
{
    const auto edit = [pagina](const char *nome, bool leitura = false) { return EditEntrada(pagina, nome, leitura); };
    const auto botao = [pagina](const char *nome, const char *dica) { return BotaoEntrada(pagina, nome, dica); };
    auto *cp = new QGroupBox(QStringLiteral("Condições de Pagamento"), pagina);
    cp->setObjectName(QStringLiteral("TabSheet4"));
    auto *gc = new QGridLayout(cp);
    EditCprpgCod = edit("EditCprpgCod");
    EditTCCod = edit("EditTCCod");
    bbTC = botao("bbTC", "Listagem de Tipos de Cobrança");
    EditTCDes = edit("EditTCDes", true);
    EditCprpgValor = edit("EditCprpgValor");
    MkVenc = edit("MkVenc");
    // An empty masked box still returns its slashes from text(), so a plain isEmpty() can't tell
    // that no date was typed; IncluirParcela strips the non-digits for that reason.
    MkVenc->setInputMask(QStringLiteral("99/99/9999;_"));
    const struct {
        const char *rotulo;
        QWidget *w;
    } parc[] = {{"Parcela", EditCprpgCod}, {"Tipo de Cobrança", LinhaEntrada(pagina, {EditTCCod, bbTC, EditTCDes})}, {"Valor", EditCprpgValor}, {"Vencimento", MkVenc}};
    int n = 0;
    // Column n holds a caption in row 0 and its field in row 1, and n moves on only after the
    // field is placed: "Parcela" lands in column 0, "Vencimento" in column 3. The list and the
    // totals below are laid out for these four columns.
    for (const auto &c : parc) {
        gc->addWidget(new QLabel(QString::fromUtf8(c.rotulo), cp), 0, n);
        gc->addWidget(c.w, 1, n++);
    }
    DBGridCP = new QTableView(cp);
    DBGridCP->setObjectName(QStringLiteral("DBGridCP"));
    DBGridCP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridCP->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The column order is a contract: mostrarParcelas appends the cells in it, and the double
    // click in ligarParcelas reads them back by index 0 to 4.
    m_parcelas = new QStandardItemModel(0, 5, this);
    m_parcelas->setHorizontalHeaderLabels({QStringLiteral("Parc."), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor"),
                                           QStringLiteral("Vencimento")});
    DBGridCP->setModel(m_parcelas);
    gc->addWidget(DBGridCP, 2, 0, 1, 4);
    lbTotalParcelas = new QLabel(cp);
    lbTotalParcelas->setObjectName(QStringLiteral("lbTotalParcelas"));
    lbDifTotalNF = new QLabel(cp);
    lbDifTotalNF->setObjectName(QStringLiteral("lbDifTotalNF"));
    gc->addWidget(new QLabel(QStringLiteral("Total Parcelas: "), cp), 3, 0);
    gc->addWidget(lbTotalParcelas, 3, 1);
    gc->addWidget(new QLabel(QStringLiteral("Diferença Valor Total:"), cp), 3, 2);
    gc->addWidget(lbDifTotalNF, 3, 3);
    return cp;
}

void TFormNF::ligarParcelas()
{
    lookup(EditTCCod, {EditTCDes}, bbTC);
    // Copies the row's text into the boxes and leaves the dataset alone. setText doesn't emit
    // editingFinished, so filling the number here doesn't raise the question about an existing
    // instalment.
    connect(DBGridCP, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!m_editando) return;
        EditCprpgCod->setText(m_parcelas->item(i.row(), 0)->text());
        EditTCCod->setText(m_parcelas->item(i.row(), 1)->text());
        EditTCDes->setText(m_parcelas->item(i.row(), 2)->text());
        EditCprpgValor->setText(m_parcelas->item(i.row(), 3)->text());
        MkVenc->setText(m_parcelas->item(i.row(), 4)->text());
    });
    connect(EditCprpgCod, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            // toInt() gives 0 for a blank or non-numeric box, and the n <= 0 test below then drops
            // it.
            const int n = EditCprpgCod->text().toInt();
            // asked once per number typed
            if (EditCprpgCod->text() == m_parcelaPerguntada) return;
            // Remembered before the question opens, because the dialog takes the focus and the box
            // may emit editingFinished again. With 3 typed, leaving twice asks once; emptying the
            // box and leaving resets the memory, so 3 would be asked about again.
            m_parcelaPerguntada = EditCprpgCod->text();
            // localizar also positions the dataset: the campo() reads below take the record it
            // found.
            if (!m_editando || n <= 0 || !m_lanc->QueryCPRPg.localizar(QStringLiteral("cprpgcod"), n)) return;
            const QString r = PerguntarRegistroExistente();
            if (r == QLatin1String("mrAlterar")) {
                EditTCCod->setText(m_lanc->QueryCPRPg.campo(QStringLiteral("cprpgtccod")).texto());
                EditTCDes->setText(m_lanc->QueryCPRPg.campo(QStringLiteral("tcdes")).texto());
                EditCprpgValor->setText(moedaEntrada(m_lanc->QueryCPRPg.campo(QStringLiteral("cprpgv")).decimal()));
                MkVenc->setText(m_lanc->QueryCPRPg.campo(QStringLiteral("cprpgdvenc")).data().toString(QStringLiteral("dd/MM/yyyy")));
            } else if (r == QLatin1String("mrExcluir")) {   // confirmed by "Tem certeza que deseja excluir?"
                m_lanc->ExcluirParcela(n);
                mostrarParcelas();
            }
        });
    });
}

void TFormNF::IncluirParcela()
{
    if (m_lanc->operacao() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    // The mask leaves separators in the text, so "no date" means that no digit remains. A partly
    // typed date passes this test and goes on to ValidarParcela.
    QString digitos = MkVenc->text();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe uma data de vencimento válida"), tmAdvertencia);
        MkVenc->setFocus();
        return;
    }
    TParcelaDigitada p{EditCprpgCod->text(), EditTCCod->text(), EditTCDes->text(), EditCprpgValor->text(), MkVenc->text()};
    QString caixa;
    // The entry object's own message callback is swapped for one that shows warnings while the
    // instalment is validated, then put back once the call returns.
    const auto informar = m_lanc->Informar;
    m_lanc->Informar = [](const QString &t) { MostrarMensagem(t, tmAdvertencia); };
    const bool ok = m_lanc->ValidarParcela(p, caixa);
    m_lanc->Informar = informar;
    // On refusal caixa names the box to correct, and what was typed stays in the boxes.
    if (!ok) {
        focarCaixa(caixa);
        return;
    }
    m_lanc->GravarParcela(p);
    mostrarParcelas();
    for (QLineEdit *e : {EditCprpgCod, EditTCCod, EditTCDes, EditCprpgValor, MkVenc}) e->clear();
    // Forgetting the last number asked about lets the same number raise the question again when it
    // is typed for the next instalment.
    m_parcelaPerguntada.clear();
    EditCprpgCod->setFocus();
}

// Rebuilds the list from QueryCPRPg, so call it after each change to that dataset. When the
// dataset isn't active the list is left empty and the totals are not refreshed.
void TFormNF::mostrarParcelas()
{
    m_parcelas->setRowCount(0);
    TDataSet &p = m_lanc->QueryCPRPg;
    if (!p.ativo()) return;
    for (int r = 0; r < p.quantidadeRegistros(); ++r) {
        // Reads by row number r instead of by the current record; p.campo(c) only chooses the
        // column.
        const auto v = [&p, r](const char *c) { return p.valorNaPosicao(r, p.campo(QLatin1String(c))); };
        // The model takes ownership of the items. A null due date shows as blank, since an invalid
        // QDate formats to an empty string.
        m_parcelas->appendRow({new QStandardItem(v("cprpgcod").toString()), new QStandardItem(v("cprpgtccod").toString()),
                               new QStandardItem(v("tcdes").toString()), new QStandardItem(moedaEntrada(ValorDecimal(v("cprpgv")))),
                               new QStandardItem(v("cprpgdvenc").toDate().toString(QStringLiteral("dd/MM/yyyy")))});
    }
    mostrarTotais();
}
