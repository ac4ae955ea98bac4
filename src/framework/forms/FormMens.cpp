/*
 * Builds a message box whose possible buttons and pictures are all created hidden, then revealed
 * according to a table of message kinds. The caller gives the text through DefinirTexto and the
 * kind through AplicarTipo before showing it; showEvent then counts the wrapped lines, sizes the
 * box, places it and focuses the button the kind chose. An answer leaves through done(), with the
 * clicked button's code or, from reject, with mrCancel.
 */
#include "framework/forms/FormMens.h"

#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

namespace {
// At the smallest size the memo runs from y 8 to 120 (126 - 14 = 112 high) and the buttons start 6
// pixels below it; ajustarAltura keeps these gaps when the box grows.
constexpr int LarguraJanela = 377;
constexpr int AlturaJanela = 158;
constexpr int TopoBotoes = 126;
constexpr int LarguraBotao = 75;
constexpr int AlturaBotao = 25;
// Four places for buttons 75 wide, the last ending at 375 of the 377 pixels. The layout table
// reuses them as plain positions, so bbSim may well sit at XCancel.
constexpr int XSim = 49, XNao = 133, XCancel = 216, XOk = 300;
} // namespace

TFormMens::TFormMens(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormMens"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(LarguraJanela, AlturaJanela);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setGeometry(52, 8, LarguraJanela - 60, TopoBotoes - 14);
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    Memo1->setPalette(p);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    // Enter typed while the text has the focus is turned into an answer by eventFilter.
    Memo1->installEventFilter(this);

    bbSim = criarBotao("bbSim", QStringLiteral("&Sim"), mrYes, XSim);
    bbNao = criarBotao("bbNao", QStringLiteral("&Não"), mrNo, XNao);
    bbCancel = criarBotao("bbCancel", QStringLiteral("&Cancelar"), mrCancel, XCancel);
    bbOk = criarBotao("bbOk", QStringLiteral("&OK"), mrOk, XOk);
    bbSim->setDefault(true);

    ImgExc = criarImagem("ImgExc", QStyle::SP_TrashIcon);
    ImgGrav = criarImagem("ImgGrav", QStyle::SP_DialogSaveButton);
    ImgAdv = criarImagem("ImgAdv", QStyle::SP_MessageBoxWarning);
    ImgInfo = criarImagem("ImgInfo", QStyle::SP_MessageBoxInformation);
    ImgConf = criarImagem("ImgConf", QStyle::SP_MessageBoxQuestion);
    ImgResAEC = criarImagem("ImgResAEC", QStyle::SP_FileDialogDetailedView);

    // the caption and taskbar entry flash while the question waits
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { QApplication::alert(this, 500); });
    Timer1->start();
}

QPushButton *TFormMens::criarBotao(const char *nome, const QString &legenda, int resultado, int x)
{
    auto *b = new QPushButton(legenda, this);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(x, TopoBotoes, LarguraBotao, AlturaBotao);
    // With auto default on, the button holding the focus acts as the default, so Enter there
    // answers with the focused button rather than with bbSim.
    b->setAutoDefault(true);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, resultado] { done(resultado); });
    return b;
}

QLabel *TFormMens::criarImagem(const char *nome, int icone)
{
    auto *l = new QLabel(this);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(10, 10, 32, 32);
    l->setPixmap(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icone)).pixmap(32, 32));
    l->hide();
    return l;
}

void TFormMens::DefinirTexto(const QString &texto)
{
    QString t = UsuarioLogado.toUpper() + QStringLiteral("\r\n") + texto;
    // The pair goes first: if lone returns were replaced before it, "a\r\nb" would become two
    // breaks and LinhasTexto would count an extra empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    Memo1->setPlainText(t);
}

namespace {
using Botao = QPushButton *TFormMens::*;
using Imagem = QLabel *TFormMens::*;

// Member pointers name the buttons without a dialog at hand, so one constant table serves every
// instance.
struct BotaoDoTipo {
    Botao botao;
    int x;
    const char *legenda;   // nullptr: the button's own caption
};

// Buttons (left to right), picture, caption and focused button of each kind, in bit order.
struct LayoutTipo {
    int bit;
    BotaoDoTipo botoes[3];   // unused places have no button
    Imagem imagem;
    const char *titulo;
    Botao foco;
};

// Each row puts its last button at XOk and the others to its left. AplicarTipo reads the rows from
// top to bottom, so their order decides which one wins when several bits are set.
const LayoutTipo Layouts[] = {
    {tmExclusao, {{&TFormMens::bbSim, XCancel, nullptr}, {&TFormMens::bbNao, XOk, nullptr}}, &TFormMens::ImgExc,
     "Mensagem Confirma Exclusão", &TFormMens::bbNao},
    {tmGravacao,
     {{&TFormMens::bbSim, XNao, nullptr}, {&TFormMens::bbNao, XCancel, nullptr}, {&TFormMens::bbCancel, XOk, nullptr}},
     &TFormMens::ImgGrav, "Mensagem Confirma Gravação", &TFormMens::bbCancel},
    {tmAdvertencia, {{&TFormMens::bbOk, XOk, nullptr}}, &TFormMens::ImgAdv, "Mensagem de Advertência", &TFormMens::bbOk},
    {tmInformacao, {{&TFormMens::bbOk, XOk, nullptr}}, &TFormMens::ImgInfo, "Mensagem de Informação", &TFormMens::bbOk},
    {tmConfirmacao, {{&TFormMens::bbSim, XCancel, nullptr}, {&TFormMens::bbNao, XOk, nullptr}}, &TFormMens::ImgConf,
     "Mensagem de Confirmação", &TFormMens::bbNao},
    {tmAlterarCancelar, {{&TFormMens::bbSim, XCancel, "&Alterar"}, {&TFormMens::bbCancel, XOk, nullptr}},
     &TFormMens::ImgResAEC, "Atenção", &TFormMens::bbCancel},
    {tmAlterarExcluirCancelar,
     {{&TFormMens::bbSim, XNao, "&Alterar"}, {&TFormMens::bbNao, XCancel, "&Excluir"}, {&TFormMens::bbCancel, XOk, nullptr}},
     &TFormMens::ImgResAEC, "Atenção", &TFormMens::bbSim},
};
} // namespace

void TFormMens::AplicarTipo(int tipo)
{
    for (const LayoutTipo &l : Layouts) {
        if (!(tipo & l.bit)) continue;
        for (const BotaoDoTipo &b : l.botoes) {
            // Places left out of a row hold a null member pointer, which must not be applied to
            // this.
            if (!b.botao) continue;
            QPushButton *botao = this->*b.botao;
            botao->move(b.x, TopoBotoes);
            // Only the caption changes, not the result: under tmAlterarExcluirCancelar, "&Alterar"
            // still ends with mrYes and "&Excluir" with mrNo.
            if (b.legenda) botao->setText(QString::fromUtf8(b.legenda));
            botao->show();
        }
        (this->*l.imagem)->show();
        setWindowTitle(QString::fromUtf8(l.titulo));
        BotaoFoco = this->*l.foco;
    }
}

// Wraps the text again in a layout of its own, block by block. The scroll bar's width is taken off
// even if the bar ends up hidden, so the count does not depend on the choice showEvent makes from
// it.
int TFormMens::LinhasTexto() const
{
    // a long line wraps in the memo and counts by the lines it takes on screen
    const int largura = Memo1->width() - 2 * int(Memo1->document()->documentMargin())
                        - Memo1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    int linhas = 0;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout layout(b.text(), Memo1->font());
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcao);
        layout.beginLayout();
        int n = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            // The width must be set before the next createLine, because it decides where the
            // following line starts.
            l.setLineWidth(largura);
            ++n;
        }
        layout.endLayout();
        // A blank paragraph still takes a line on screen, so it counts as one.
        linhas += std::max(n, 1);
    }
    return linhas;
}

void TFormMens::showEvent(QShowEvent *evento)
{
    const int linhas = LinhasTexto();
    Memo1->setVerticalScrollBarPolicy(linhas < LinhasComBarra ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    ajustarAltura(linhas);
    // Centred after ajustarAltura because the position depends on the final height; with a parent,
    // placing is left to QDialog.
    if (!parentWidget())
        if (QScreen *tela = screen()) move(tela->availableGeometry().center() - rect().center());
    QDialog::showEvent(evento);
    if (BotaoFoco) BotaoFoco->setFocus(Qt::OtherFocusReason);
}

void TFormMens::ajustarAltura(int linhas)
{
    // a text longer than the box makes it taller (up to two thirds of the screen), so that it
    // is read without scrolling; the buttons stay under it
    const int texto = linhas * Memo1->fontMetrics().lineSpacing() + 2 * int(Memo1->document()->documentMargin()) + 6;
    // With a line spacing of 16 and a margin of 4, 10 lines need 160 + 8 + 6 = 174, so the box
    // becomes 174 + 14 + 32 = 220 high and the memo gets exactly 174.
    int altura = std::max(AlturaJanela, texto + 14 + (AlturaJanela - TopoBotoes));
    // The limit itself never falls below AlturaJanela, so a low screen does not shrink the box
    // under its base size.
    if (const QScreen *tela = screen()) altura = std::min(altura, std::max(AlturaJanela, tela->availableGeometry().height() * 2 / 3));
    setFixedSize(LarguraJanela, altura);
    const int topo = altura - (AlturaJanela - TopoBotoes);
    Memo1->setGeometry(52, 8, LarguraJanela - 60, topo - 14);
    // Hidden buttons move too; x is kept because AplicarTipo has already set it for the kind.
    for (QPushButton *b : {bbSim, bbNao, bbCancel, bbOk}) b->move(b->x(), topo);
}

bool TFormMens::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Memo1 && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Here bbSim comes first whenever it is shown, whichever button the kind focuses.
            if (!bbSim->isHidden()) bbSim->click();
            else if (!bbOk->isHidden()) bbOk->click();
            // Swallowed even if no button was clicked, so the key goes no further.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// QDialog's own version would end with 0. Kinds that show no bbCancel can also end with mrCancel,
// so callers must expect it.
void TFormMens::reject() { done(mrCancel); }
