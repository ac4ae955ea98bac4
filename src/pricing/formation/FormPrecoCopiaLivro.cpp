/*
 * Lets the user pick one source price book and mark the target books, and hands the choice to the
 * caller without copying anything itself. Finding the source fills its description, and that text
 * change makes abrirAlvos reload the grid with the other books. Marks live in the grid itself, as
 * "X" in column 0, and are toggled by double click or by the column title. bbCopiarClick checks
 * both choices, asks for confirmation and then fills LivroOrigem, LivrosAlvo and Confirmado, which
 * keep their initial values until then.
 */
#include "pricing/formation/FormPrecoCopiaLivro.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/EventosForm.h"
#include "framework/forms/Ajuda.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormPrecoCopiaLivro::TFormPrecoCopiaLivro(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormPrecoCopiaLivro"));
    setWindowTitle(QStringLiteral("Copiar Precificação [13.10.25.1]"));
    setWindowFlag(Qt::Window);
    auto *v = new QVBoxLayout(this);
    auto *base = new QGroupBox(QStringLiteral("Livro  Base"), this);
    auto *g = new QGridLayout(base);
    EditLPCod = new QLineEdit(base);
    EditLPCod->setObjectName(QStringLiteral("EditLPCod"));
    EditLPCod->setMaxLength(3);
    EditLPCod->setMaximumWidth(60);
    bbLP = new QToolButton(base);
    bbLP->setObjectName(QStringLiteral("bbLP"));
    bbLP->setText(QStringLiteral("..."));
    EditLPDes = new QLineEdit(base);
    EditLPDes->setObjectName(QStringLiteral("EditLPDes"));
    EditLPDes->setReadOnly(true);
    g->addWidget(EditLPCod, 0, 0);
    g->addWidget(bbLP, 0, 1);
    g->addWidget(EditLPDes, 0, 2);
    v->addWidget(base);
    auto *alvo = new QGroupBox(QStringLiteral("Copiar para - Livros Alvo"), this);
    auto *va = new QVBoxLayout(alvo);
    DBGridLP = new QTableWidget(0, 3, alvo);
    DBGridLP->setObjectName(QStringLiteral("DBGridLP"));
    DBGridLP->setHorizontalHeaderLabels({QString(), QStringLiteral("Código"), QStringLiteral("Descrição")});
    DBGridLP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridLP->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridLP->verticalHeader()->hide();
    va->addWidget(DBGridLP);
    v->addWidget(alvo, 1);
    lbQtdeProd = new QLabel(this);
    lbQtdeProd->setObjectName(QStringLiteral("lbQtdeProd"));
    bbCopiar = new QPushButton(QStringLiteral("&Copiar"), this);
    bbCopiar->setObjectName(QStringLiteral("bbCopiar"));
    auto *h = new QHBoxLayout;
    h->addWidget(lbQtdeProd, 1);
    h->addWidget(bbCopiar);
    v->addLayout(h);

    // One callback serves both lookups: tipo tells whether a typed code needs its description or
    // the chooser needs its list. In the first query :0 is the code, in the second a pattern for
    // the description.
    TCriadorLookup::Create(EditLPCod, {EditLPDes}, bbLP, [](QWidget *, int tipo, QString &sql) {
        if (tipo == slDescricao) sql = QStringLiteral("select lpdes from lp where lpcod = :0");
        else if (tipo == slLista)
            sql = QStringLiteral("select lpcod as Código, cast(lpdes as varchar(100)) as Descrição from lp where lpdes like :0 order by lpcod desc");
    });
    // a source found (typed or chosen) reopens the targets without it; marks made are lost
    connect(EditLPDes, &QLineEdit::textChanged, this, [this] { ExecutarTratandoExcecao([this] { abrirAlvos(); }); });
    connect(bbCopiar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbCopiarClick(); }); });
    // The grid has no edit triggers, so a double click is free to mean "mark or unmark this row".
    connect(DBGridLP, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { alternarMarca(r); });
    connect(DBGridLP->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { cliqueTitulo(c); });
    resize(480, 420);
    EditLPCod->setFocus();
}

// Clears first and loads second, so a source that is not found leaves an empty grid instead of the
// targets of the previous one. The title mark and m_todosMarcados are reset with the rows, since
// both describe rows that are gone.
void TFormPrecoCopiaLivro::abrirAlvos()
{
    DBGridLP->setRowCount(0);
    m_todosMarcados = false;
    DBGridLP->horizontalHeaderItem(0)->setText(QString());
    if (EditLPDes->text().isEmpty()) return;
    // The source book is left out, so it can't be marked as a target of itself.
    auto q = AbrirConsulta(QStringLiteral("select lpcod, lpdes from lp where lpcod <> :0 order by lpcod"), EditLPCod->text().toInt());
    for (; !q->eof(); q->proximo()) {
        const int r = DBGridLP->rowCount();
        DBGridLP->insertRow(r);
        // A blank means unmarked and "X" marked; bbCopiarClick and alternarMarca compare with
        // exactly "X".
        DBGridLP->setItem(r, 0, new QTableWidgetItem(QStringLiteral(" ")));
        DBGridLP->setItem(r, 1, new QTableWidgetItem(q->texto(QStringLiteral("lpcod"))));
        DBGridLP->setItem(r, 2, new QTableWidgetItem(q->texto(QStringLiteral("lpdes"))));
    }
}

void TFormPrecoCopiaLivro::alternarMarca(int linha)
{
    if (QTableWidgetItem *it = DBGridLP->item(linha, 0)) it->setText(it->text() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X"));
}

void TFormPrecoCopiaLivro::cliqueTitulo(int coluna)
{
    // The title of column 0 marks or clears all rows by its own flag, not by looking at the rows.
    // With three rows marked by hand and the flag still false, a click marks the whole grid; the
    // next one clears it.
    if (coluna == 0) {
        m_todosMarcados = !m_todosMarcados;
        for (int i = 0; i < DBGridLP->rowCount(); ++i) DBGridLP->item(i, 0)->setText(m_todosMarcados ? QStringLiteral("X") : QStringLiteral(" "));
        DBGridLP->horizontalHeaderItem(0)->setText(m_todosMarcados ? QStringLiteral("X") : QString());
        if (DBGridLP->rowCount() > 0) DBGridLP->setCurrentCell(0, 1);
        return;
    }
    // Any other title searches its column for the first row that starts with the typed text,
    // ignoring case. Cancelling ends quietly, while accepting an empty text stops at the first
    // row, as every text starts with it.
    bool ok = false;
    const QString texto = QInputDialog::getText(this, QStringLiteral("Busca de Livro"),
                                                QStringLiteral("Informe (o/a) ") + DBGridLP->horizontalHeaderItem(coluna)->text() + u'.',
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    for (int i = 0; i < DBGridLP->rowCount(); ++i)
        if (DBGridLP->item(i, coluna)->text().startsWith(texto, Qt::CaseInsensitive)) {
            DBGridLP->setCurrentCell(i, coluna);
            return;
        }
    MostrarMensagem(QStringLiteral("Livro não encontrado."), tmInformacao);
}

// The leading 0 lets each code be added with a comma before it and keeps the list well formed when
// there are no targets: the result is then "(0)".
QString TFormPrecoCopiaLivro::ListaAlvos() const
{
    QString s = QStringLiteral("(0");
    for (int l : LivrosAlvo) s += u',' + QString::number(l);
    return s + u')';
}

void TFormPrecoCopiaLivro::bbCopiarClick()
{
    if (EditLPCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o Livro Base."), tmAdvertencia);
        EditLPCod->setFocus();
        return;
    }
    // The targets are collected from the marks at the moment of the click, so no separate list has
    // to follow the toggling.
    QList<int> alvos;
    for (int i = 0; i < DBGridLP->rowCount(); ++i)
        if (DBGridLP->item(i, 0)->text() == QLatin1String("X")) alvos << DBGridLP->item(i, 1)->text().toInt();
    if (alvos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o(s) livro(s) onde deseja aplicar a cópia"), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja copiar o livro ") + EditLPCod->text() + QStringLiteral(" - ") + EditLPDes->text()
                            + QStringLiteral(" para os livros selecionados?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // ListaAlvos promises ascending codes; sorting numbers here keeps that true whatever order the
    // grid has.
    std::sort(alvos.begin(), alvos.end());
    LivroOrigem = EditLPCod->text().toInt();
    LivrosAlvo = alvos;
    Confirmado = true;
    accept();
}

void TFormPrecoCopiaLivro::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    PrepararExibicaoForm(this, nullptr);
    EditLPCod->setFocus();
}

void TFormPrecoCopiaLivro::keyPressEvent(QKeyEvent *e)
{
    // With targets loaded, a confirmed Escape only empties the grid and the dialog stays open;
    // with the grid already empty, Escape closes it.
    if (e->key() == Qt::Key_Escape) {
        if (DBGridLP->rowCount() == 0) {
            reject();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) DBGridLP->setRowCount(0);
        return;
    }
    if (e->key() == Qt::Key_F1) {
        AbrirTopicoAjuda(TopicoAjuda);
        return;
    }
    // Enter walks to the next control. Passing it on to QDialog could click a default button
    // instead.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
