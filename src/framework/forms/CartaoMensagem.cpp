/*
 * Builds message cards stacked from the top of a scroll area, each with a picture column and a
 * column of text and link lines. CriarCartaoMensagem prepares the scroll content on first use and
 * appends to it afterwards, taking the card's height and picture index from the two public
 * helpers. A TCliqueLink on each link label carries the menu key to the callback. Qt parents own
 * all the pieces, so deleting a card also frees its lines and click handlers.
 */
#include "framework/forms/CartaoMensagem.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace {
// One counter serves all prefixes, so a number is not used twice even between a panel and a label.
QString NomeUnico(const char *prefixo) { return QLatin1String(prefixo) + QString::number(ContadorComponentesCartao++); }

QWidget *PainelBranco(QWidget *pai)
{
    auto *p = new QFrame(pai);
    p->setObjectName(NomeUnico("panel_nao_repetivel_"));
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    return p;
}

QLabel *Rotulo(QWidget *pai, const QString &texto)
{
    auto *l = new QLabel(pai);
    l->setObjectName(NomeUnico("label_nao_repetivel_"));
    l->setTextFormat(Qt::PlainText);   // the lines are shown as written, never as markup
    l->setText(texto);
    return l;
}

// A click on a link label opens its routine.
class TCliqueLink : public QObject {
public:
    TCliqueLink(QLabel *rotulo, QString chave, AbrirRotinaMenu abrir)
        : QObject(rotulo), m_chave(std::move(chave)), m_abrir(std::move(abrir))
    {
        // The label is both the watched object and the parent, so the filter lives exactly as long
        // as the label does.
        rotulo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Press and release are consumed whatever the button, so neither reaches the label or the
        // card beneath; only a left release opens the routine. With an empty callback the click is
        // swallowed and nothing opens.
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease) {
            const bool clique = evento->type() == QEvent::MouseButtonRelease
                                && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton;
            if (clique && m_abrir) m_abrir(m_chave);
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QString m_chave;
    AbrirRotinaMenu m_abrir;
};

QPixmap ImagemPadrao(int indice)
{
    // The order must match the indices of ImagemCartaoMensagem: 0 critical, 1 warning, 2
    // information. The index is not checked here, so callers must rule out -1 first.
    static const QStyle::StandardPixmap icones[] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning,
                                                    QStyle::SP_MessageBoxInformation};
    return QApplication::style()->standardIcon(icones[indice]).pixmap(20, 20);
}
} // namespace

int AlturaCartaoMensagem(int linhas, int elementosLinks)
{
    // A link counts as two elements, thus 16 pixels. Three lines and one link give 28 + 1 + 16 =
    // 45, and a height of 75. A single line without links gives 1, below the threshold of 10, so
    // the card gets the fixed 40.
    const int h = int(std::lround(14.0 * (linhas - 1) + 1 + 8.0 * elementosLinks));
    return h >= 10 ? h + 30 : 40;
}

int ImagemCartaoMensagem(int tipo)
{
    // The tests run in order of precedence: a tipo of 12 holds bits 8 and 4 and yields 2.
    if (tipo & 8) return 2;
    if (tipo & 4) return 1;
    if (tipo & 0x80) return 0;
    return -1;
}

QWidget *CriarCartaoMensagem(QScrollArea *caixa, QWidget *, int tipo, const QStringList &links, const QStringList &linhas,
                             const AbrirRotinaMenu &abrirRotina, const QList<QPixmap> &imagens)
{
    if (!caixa) return nullptr;
    QWidget *conteudo = caixa->widget();
    // Only the first card finds the box empty. Aligning the layout to the top keeps a few cards
    // together instead of spreading them over the box's height.
    if (!conteudo) {
        conteudo = new QWidget;
        auto *l = new QVBoxLayout(conteudo);
        l->setAlignment(Qt::AlignTop);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        caixa->setWidget(conteudo);
        caixa->setWidgetResizable(true);
    }
    auto *lista = qobject_cast<QVBoxLayout *>(conteudo->layout());
    if (!lista) lista = new QVBoxLayout(conteudo);

    QWidget *cartao = PainelBranco(conteudo);
    // Passes the raw list size, two per link, as the height formula expects.
    cartao->setFixedHeight(AlturaCartaoMensagem(int(linhas.size()), int(links.size())));
    cartao->setMinimumWidth(100);
    auto *lc = new QHBoxLayout(cartao);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);

    QWidget *coluna = PainelBranco(cartao);
    coluna->setFixedWidth(30);
    auto *imagem = new QLabel(coluna);
    imagem->setObjectName(NomeUnico("image_nao_repetivel_"));
    imagem->setFixedWidth(20);
    const int i = ImagemCartaoMensagem(tipo);
    // The caller's pictures follow the same index order; a list too short for this index falls
    // back to the platform icon.
    if (i >= 0) imagem->setPixmap(i < imagens.size() ? imagens[i] : ImagemPadrao(i));
    auto *lcol = new QVBoxLayout(coluna);
    lcol->setContentsMargins(0, 0, 0, 0);
    lcol->addWidget(imagem, 0, Qt::AlignLeft | Qt::AlignTop);
    lc->addWidget(coluna);

    QWidget *texto = PainelBranco(cartao);
    auto *lt = new QVBoxLayout(texto);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->setSpacing(0);
    lt->setAlignment(Qt::AlignTop);
    // Adds one row of fixed height and returns its label, so that text lines can get a tool tip
    // and links their styling.
    auto linhaPainel = [&](const QString &t) {
        QWidget *p = PainelBranco(texto);
        p->setFixedHeight(13);
        auto *lp = new QHBoxLayout(p);
        lp->setContentsMargins(0, 0, 0, 0);
        QLabel *l = Rotulo(p, t);
        lp->addWidget(l);
        lt->addWidget(p);
        return l;
    };
    for (const QString &l : linhas) linhaPainel(l)->setToolTip(l);
    // Steps over pairs of text and key. The bound drops a trailing text without a key: of five
    // elements, k = 0 and 2 make links and the fifth is ignored.
    for (qsizetype k = 0; k + 1 < links.size(); k += 2) {
        QLabel *l = linhaPainel(links[k]);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        l->setPalette(pal);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        l->setCursor(Qt::PointingHandCursor);
        new TCliqueLink(l, links[k + 1], abrirRotina);
    }
    // The stretch factor gives the text all the width beyond the 30-pixel picture column.
    lc->addWidget(texto, 1);
    lista->addWidget(cartao);
    return cartao;
}
