/*
 * Builds the price explanation dialog and shows just the groups that have something to say. The
 * caller hands over the texts through the definir methods, in any order, and then calls
 * exibirModal, which adjusts scroll bars and group visibility before it blocks. Visibility is
 * decided from the memos' contents at that moment, so a text set later needs another
 * ajustarGrupos.
 */
#include "pricing/FormDuvida.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Creates a framed group with a title and a read-only memo, appends it to the layout and hands the
// memo back through the reference argument. Qt's parent chain owns the widgets, so nothing here is
// deleted by hand.
QFrame *criarGrupoDuvida(QWidget *pai, QVBoxLayout *layout, const QString &nome, const QString &titulo, QPlainTextEdit *&memo,
                         const QString &nomeMemo)
{
    auto *painel = new QFrame(pai);
    painel->setObjectName(nome);
    painel->setFrameShape(QFrame::StyledPanel);
    auto *l = new QVBoxLayout(painel);
    l->addWidget(new QLabel(titulo, painel));
    memo = new QPlainTextEdit(painel);
    memo->setObjectName(nomeMemo);
    memo->setReadOnly(true);
    l->addWidget(memo);
    layout->addWidget(painel);
    return painel;
}
} // namespace

TFormDuvida::TFormDuvida(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormDuvida"));
    setWindowTitle(QStringLiteral("Informações sobre o Preço do Produto."));
    auto *layout = new QVBoxLayout(this);
    // Groups appear from top to bottom in the order of these calls.
    PanelLivro = criarGrupoDuvida(this, layout, QStringLiteral("PanelLivro"), QStringLiteral("Livro de Preços"), MemoLivro,
                                  QStringLiteral("MemoLivro"));
    PanelPromocao = criarGrupoDuvida(this, layout, QStringLiteral("PanelPromocao"), QStringLiteral("Promoção"), MemoPromo,
                                     QStringLiteral("MemoPromo"));
    PanelColuna = criarGrupoDuvida(this, layout, QStringLiteral("PanelColuna"), QStringLiteral("Coluna"), MemoCol,
                                   QStringLiteral("MemoCol"));
    // the warning about the column sits inside the column's group
    PanelInfo = new QFrame(PanelColuna);
    PanelInfo->setObjectName(QStringLiteral("PanelInfo"));
    auto *li = new QVBoxLayout(PanelInfo);
    MemoINFO = new QPlainTextEdit(PanelInfo);
    MemoINFO->setObjectName(QStringLiteral("MemoINFO"));
    MemoINFO->setReadOnly(true);
    li->addWidget(MemoINFO);
    // Being a child of PanelColuna, the warning can be seen only while that group is shown;
    // ajustarGrupos takes this into account.
    PanelColuna->layout()->addWidget(PanelInfo);
    PanelPrecoFinal = criarGrupoDuvida(this, layout, QStringLiteral("PanelPrecoFinal"), QStringLiteral("Preço Final"), MemoPreco,
                                       QStringLiteral("MemoPreco"));
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    // As the default button it also answers Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(480, 420);
}

void TFormDuvida::definirLivro(const QString &t) { MemoLivro->setPlainText(t); }
void TFormDuvida::definirPromocao(const QString &t) { MemoPromo->setPlainText(t); }
void TFormDuvida::definirColuna(const QString &t) { MemoCol->setPlainText(t); }
void TFormDuvida::definirInformacao(const QString &t) { MemoINFO->setPlainText(t); }
void TFormDuvida::definirPreco(const QString &t) { MemoPreco->setPlainText(t); }

void TFormDuvida::ajustarRolagem()
{
    // a vertical scroll bar only from 8 lines on
    for (QPlainTextEdit *m : {MemoLivro, MemoCol, MemoPreco})
        m->setVerticalScrollBarPolicy(m->document()->blockCount() >= 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TFormDuvida::ajustarGrupos()
{
    ajustarRolagem();
    // Text made only of spaces or line breaks counts as empty.
    const auto vazio = [](QPlainTextEdit *m) { return m->toPlainText().trimmed().isEmpty(); };
    PanelLivro->setHidden(vazio(MemoLivro));
    PanelPromocao->setHidden(vazio(MemoPromo));
    PanelInfo->setHidden(vazio(MemoINFO));
    // The column group stays when either memo has text; with only a warning set, it shows an empty
    // MemoCol above the warning.
    PanelColuna->setHidden(vazio(MemoCol) && vazio(MemoINFO));
    PanelPrecoFinal->setHidden(vazio(MemoPreco));
}

void TFormDuvida::exibirModal()
{
    // Must come before exec, which does not return until the dialog is closed.
    ajustarGrupos();
    exec();
}
