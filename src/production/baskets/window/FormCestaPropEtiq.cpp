/*
 * Lists the label layouts and prints the selected one for a key and a number of copies.
 * m_listaAberta and the row count together tell whether there is a layout to print; the print
 * button, layoutAtual and the Esc key all test them. The constructor loads the list once, and a
 * confirmed Esc empties it for the rest of the dialog's life.
 */
#include "production/baskets/window/FormCestaPropEtiq.h"

#include "framework/core/Excecao.h"
#include "framework/crud/EventosForm.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/Mensagem.h"
#include "production/baskets/EtiquetaProposta.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormCestaPropEtiq::TFormCestaPropEtiq(const QString &chave, QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormCestaPropEtiq"));
    setWindowTitle(QStringLiteral("Impressão de Etiqueta"));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Opções de Layout - v 15.03.19.01 "), this);
    auto *g = new QGridLayout(grupo);
    GridLayouts = new QTableWidget(0, 2, grupo);
    GridLayouts->setObjectName(QStringLiteral("DBGridLayouts"));
    GridLayouts->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Layout")});
    GridLayouts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLayouts->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLayouts->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLayouts->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    g->addWidget(GridLayouts, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Qtde"), grupo), 1, 0);
    EditQtde = new QLineEdit(QStringLiteral("1"), grupo);
    EditQtde->setObjectName(QStringLiteral("EditQtde"));
    g->addWidget(EditQtde, 1, 1);
    EditChave = new QLineEdit(chave, grupo);
    EditChave->setObjectName(QStringLiteral("EditChave"));
    g->addWidget(EditChave, 1, 2);
    bbImpr = new QPushButton(QStringLiteral("&Imprimir"), grupo);
    bbImpr->setObjectName(QStringLiteral("bbImpr"));
    // Buttons in a QDialog are auto-default, so Enter in the quantity or key box would otherwise
    // start printing.
    bbImpr->setAutoDefault(false);
    g->addWidget(bbImpr, 1, 3);
    l->addWidget(grupo);
    MemoLog = new QPlainTextEdit(this);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->hide();
    l->addWidget(MemoLog);
    connect(bbImpr, &QPushButton::clicked, this, [this] { bbImprClick(); });
    abrirLayouts();
}

void TFormCestaPropEtiq::abrirLayouts()
{
    auto q = AbrirConsulta(QStringLiteral("select lecod , ledes from layetiq order by ledes"));
    GridLayouts->setRowCount(0);
    int linha = 0;
    for (; !q->eof(); q->proximo(), ++linha) {
        GridLayouts->insertRow(linha);
        GridLayouts->setItem(linha, 0, new QTableWidgetItem(QString::number(q->inteiro(QStringLiteral("lecod")))));
        GridLayouts->setItem(linha, 1, new QTableWidgetItem(q->texto(QStringLiteral("ledes"))));
    }
    // Set even when the query returned no layout, which is why the other methods also check the
    // row count.
    m_listaAberta = true;
    int atual = GridLayouts->rowCount() > 0 ? 0 : -1;
    // Row 0 stays current unless the remembered code is still listed. With codes 7, 3 and 9 in the
    // list and 3 remembered, atual becomes 1. A remembered value of 0 or less skips the search,
    // and an empty list leaves atual at -1.
    if (const int lembrado = EtiquetaProposta::LayoutLembrado(); lembrado > 0)
        for (int r = 0; r < GridLayouts->rowCount(); ++r)
            if (GridLayouts->item(r, 0)->text().toInt() == lembrado) atual = r;
    if (atual >= 0) GridLayouts->setCurrentCell(atual, 1);
}

int TFormCestaPropEtiq::layoutAtual() const
{
    const int r = GridLayouts->currentRow();
    if (!m_listaAberta || r < 0 || r >= GridLayouts->rowCount()) return 0;
    return GridLayouts->item(r, 0)->text().toInt();
}

void TFormCestaPropEtiq::bbImprClick()
{
    if (!m_listaAberta || GridLayouts->rowCount() == 0) {
        MostrarMensagem(QStringLiteral("Não há layout's de Etiquetas disponíveis."), tmAdvertencia);
        return;
    }
    // Drops the lines of the previous print, so the log holds one run.
    MemoLog->clear();
    try {
        // The engine lives for one print and is destroyed when this block ends, also on an
        // exception.
        TDMEtiqueta motor;
        // The key comes from the edit box at the time of the click, so a code changed by the user
        // replaces the one given to the constructor. Each progress line is appended to the hidden
        // MemoLog.
        EtiquetaProposta::Imprimir(motor, layoutAtual(), EditChave->text(), EtiquetaProposta::Copias(EditQtde->text()), intervaloMs,
                                   [this](const QString &linha) { MemoLog->appendPlainText(linha); });
    } catch (const std::exception &e) {
        // A failed print is shown and the dialog stays open with its list, so the user can try
        // again.
        TFormBase::MostrarExcecao(this, e);
    }
}

void TFormCestaPropEtiq::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    PrepararExibicaoForm(this, nullptr);
}

void TFormCestaPropEtiq::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        // With nothing listed, Esc leaves at once. Otherwise only a yes empties the list, after
        // which bbImprClick gives its no-layout warning and the next Esc takes this branch.
        if (!m_listaAberta || GridLayouts->rowCount() == 0) {
            reject();
        } else if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_listaAberta = false;
            GridLayouts->setRowCount(0);
        }
        // Returns in both cases, because QDialog's own handling of Esc would close the dialog even
        // after a no.
        return;
    }
    if (e->key() == Qt::Key_F1) {
        AbrirTopicoAjuda(TFormBase::TopicoAjuda);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormCestaPropEtiq::closeEvent(QCloseEvent *e)
{
    if (!ConfirmarSaidaForm(this, nullptr)) {
        // Ignoring the event keeps the dialog open when leaving was not confirmed.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
