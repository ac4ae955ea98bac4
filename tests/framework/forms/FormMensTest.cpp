/*
 * Opens the message box for each kind of message and checks its buttons, focus, keys, results,
 * text and size. MostrarMensagem returns only when the box is closed, so a test first hands
 * RespondedorDialogos an answer, a key or a callback that runs while the box is on screen.
 * Callbacks copy what they see into locals of the test and then close the box, and the checks
 * follow the return. The logged-in user is a global that feeds the first line of the text, so the
 * fixture sets and clears it.
 */
#include "framework/forms/FormMens.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "support/RespondedorDialogos.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

class FormMensTest : public TesteComDialogos {
protected:
    void SetUp() override
    {
        TesteComDialogos::SetUp();
        // Lower case on purpose for the check that the box shows the login in capitals; it also
        // adds one line to every text measured below.
        UsuarioLogado = QStringLiteral("maria");
    }
    void TearDown() override
    {
        TesteComDialogos::TearDown();
        UsuarioLogado.clear();
    }
};

// What the dialog shows, read while it is on screen.
struct Visto {
    QStringList botoes;    // "caption@x" of the visible buttons, left to right
    QString titulo;
    QString foco;          // caption of the focused button
    QStringList imagens;   // visible pictures
};

Visto Observar(QWidget *d)
{
    Visto v;
    auto botoes = d->findChildren<QPushButton *>();
    // findChildren does not return buttons by position, so they are sorted by x. The sort is
    // stable: two buttons at the same x, as "&Não" and "&OK" at 300, keep the order they were
    // found in.
    std::stable_sort(botoes.begin(), botoes.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    for (QPushButton *b : botoes)
        if (b->isVisible()) v.botoes << QStringLiteral("%1@%2").arg(b->text()).arg(b->x());
    v.titulo = d->windowTitle();
    // Asks the dialog for its own focus child, which does not depend on the dialog being the
    // active window.
    if (auto *f = qobject_cast<QPushButton *>(d->focusWidget())) v.foco = f->text();
    for (QLabel *l : d->findChildren<QLabel *>())
        if (l->isVisible()) v.imagens << l->objectName();
    return v;
}

TEST_F(FormMensTest, BotoesTituloEFocoDeCadaTipo)
{
    struct Caso {
        int tipo;
        QStringList botoes;
        const char *titulo;
        const char *foco;
        const char *imagem;
    };
    // The last button sits at x 300 and the others at 216 and 133. Focus starts on the last one,
    // the choice that changes nothing, except for tmAlterarExcluirCancelar, where it starts on
    // "&Alterar".
    const Caso casos[] = {
        {tmExclusao, {"&Sim@216", "&Não@300"}, "Mensagem Confirma Exclusão", "&Não", "ImgExc"},
        {tmGravacao, {"&Sim@133", "&Não@216", "&Cancelar@300"}, "Mensagem Confirma Gravação", "&Cancelar", "ImgGrav"},
        {tmAdvertencia, {"&OK@300"}, "Mensagem de Advertência", "&OK", "ImgAdv"},
        {tmInformacao, {"&OK@300"}, "Mensagem de Informação", "&OK", "ImgInfo"},
        {tmConfirmacao, {"&Sim@216", "&Não@300"}, "Mensagem de Confirmação", "&Não", "ImgConf"},
        {tmAlterarCancelar, {"&Alterar@216", "&Cancelar@300"}, "Atenção", "&Cancelar", "ImgResAEC"},
        {tmAlterarExcluirCancelar, {"&Alterar@133", "&Excluir@216", "&Cancelar@300"}, "Atenção", "&Alterar", "ImgResAEC"},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        Visto v;
        // v is captured by reference and filled before the box closes, so it is complete when
        // MostrarMensagem returns.
        r.responderCom([&v](QWidget *d) {
            v = Observar(d);
            static_cast<QDialog *>(d)->reject();
        });
        // Rejecting gives mrCancel even for kinds without a Cancel button, such as tmInformacao.
        EXPECT_EQ(MostrarMensagem(QStringLiteral("texto"), c.tipo), mrCancel) << c.tipo;
        EXPECT_EQ(v.botoes, c.botoes) << c.tipo;
        EXPECT_EQ(v.titulo, QString::fromUtf8(c.titulo)) << c.tipo;
        EXPECT_EQ(v.foco, QString::fromUtf8(c.foco)) << c.tipo;
        EXPECT_EQ(v.imagens, QStringList{QString::fromUtf8(c.imagem)}) << c.tipo;
    }
}

TEST_F(FormMensTest, BotoesRespondemComSeusResultados)
{
    struct Caso {
        int tipo;
        const char *botao;
        int resultado;
    };
    // Captions are given without "&". The edit choices reuse the yes/no codes: "Alterar" returns
    // mrYes and "Excluir" returns mrNo, so a caller must read the result by the kind it asked for.
    const Caso casos[] = {
        {tmExclusao, "Sim", mrYes},          {tmExclusao, "Não", mrNo},
        {tmGravacao, "Cancelar", mrCancel},  {tmAdvertencia, "OK", mrOk},
        {tmAlterarCancelar, "Alterar", mrYes}, {tmAlterarExcluirCancelar, "Excluir", mrNo},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        r.responder(QString::fromUtf8(c.botao));
        EXPECT_EQ(MostrarMensagem(QStringLiteral("?"), c.tipo), c.resultado) << c.tipo << c.botao;
    }
}

TEST_F(FormMensTest, TeclasEnterEEsc)
{
    auto &r = RespondedorDialogos::instancia();
    // Enter at once answers the focused button
    r.responderTecla(Qt::Key_Return);
    // The results follow the initial focus: "Não" for a deletion, "Cancelar" for a save, "Alterar"
    // for the three-way choice.
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Excluir?"), tmExclusao), mrNo);
    r.responderTecla(Qt::Key_Return);
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Salvar?"), tmGravacao), mrCancel);
    r.responderTecla(Qt::Key_Return);
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Escolha"), tmAlterarExcluirCancelar), mrYes);
    // Esc is Cancel, whatever the buttons
    r.responderTecla(Qt::Key_Escape);
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Salvar?"), tmGravacao), mrCancel);
    r.responderTecla(Qt::Key_Escape);
    // This kind shows only "Sim" and "Não", yet Esc gives mrCancel and not mrNo; callers have to
    // expect a third result.
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Excluir?"), tmExclusao), mrCancel);

    // Enter in the text: "Sim" when shown, else "OK"
    struct Caso {
        int tipo;
        int resultado;
    };
    for (const Caso &c : {Caso{tmGravacao, mrYes}, Caso{tmAdvertencia, mrOk}, Caso{tmAlterarCancelar, mrYes}}) {
        r.responderCom([](QWidget *d) {
            auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
            // Moves the focus off the default button to show that the memo answers Enter by
            // itself: for tmGravacao it gives mrYes, where the focused button gave mrCancel.
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_Return);
        });
        EXPECT_EQ(MostrarMensagem(QStringLiteral("?"), c.tipo), c.resultado) << c.tipo;
    }
}

TEST_F(FormMensTest, PrimeiraLinhaEOLoginEmMaiusculas)
{
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    MostrarMensagem(QStringLiteral("Gravado.\r\nSegunda linha"), tmInformacao);
    // The login takes a line of its own above the message, and "\r\n" reads back as a single "\n".
    EXPECT_EQ(r.ultimoTexto(), QStringLiteral("MARIA\nGravado.\nSegunda linha"));

    UsuarioLogado.clear();
    r.responder(QStringLiteral("OK"));
    MostrarMensagem(QStringLiteral("Sem login"), tmInformacao);
    // Without a login the first line stays, empty, so the message still begins on the second.
    EXPECT_EQ(r.ultimoTexto(), QStringLiteral("\nSem login"));
}

// A text longer than the box makes it taller, up to two thirds of the screen; the buttons stay
// under the text and a short text keeps the box's own size.
TEST_F(FormMensTest, CaixaCresceComOTexto)
{
    auto &r = RespondedorDialogos::instancia();
    const struct {
        int linhas;
        bool cresce;
        bool cabeInteiro;
    } casos[] = {{2, false, true}, {12, true, true}, {200, true, false}};
    for (const auto &c : casos) {
        QSize tamanho;
        int topoBotao = 0, baseMemo = 0, alturaTexto = 0, alturaMemo = 0, alturaTela = 0;
        // The measures are taken before the click because the box is on screen only until then.
        r.responderCom([&](QWidget *d) {
            auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
            auto *ok = d->findChild<QPushButton *>(QStringLiteral("bbOk"));
            tamanho = d->size();
            topoBotao = ok->y();
            baseMemo = memo->geometry().bottom();
            alturaMemo = memo->viewport()->height();
            // One line more than the message for the login: 12 lines need the height of 13.
            alturaTexto = (c.linhas + 1) * memo->fontMetrics().lineSpacing();
            alturaTela = d->screen()->availableGeometry().height();
            ok->click();
        });
        QStringList linhas;
        for (int i = 1; i <= c.linhas; ++i) linhas << QStringLiteral("linha %1").arg(i);
        MostrarMensagem(linhas.join(QStringLiteral("\r\n")), tmAdvertencia);
        SCOPED_TRACE(c.linhas);
        EXPECT_EQ(tamanho.width(), 377);
        EXPECT_EQ(tamanho.height() > 158, c.cresce);
        // With 900 pixels available the limit is 600; with 210 it would be 140, less than the
        // box's own 158, so 158 holds.
        EXPECT_LE(tamanho.height(), std::max(158, alturaTela * 2 / 3));
        EXPECT_GT(topoBotao, baseMemo) << "the buttons under the text";
        // At 200 lines the limit stops the growth, so the memo must be shorter than its text.
        EXPECT_EQ(alturaMemo >= alturaTexto, c.cabeInteiro) << alturaMemo << " " << alturaTexto;
    }
}

TEST_F(FormMensTest, BarraDeRolagemAPartirDeOitoLinhas)
{
    auto &r = RespondedorDialogos::instancia();
    for (int linhasTexto : {6, 7}) {   // plus the login line: 7 and 8
        // Starts at a policy neither case expects, so a callback that never ran would fail the
        // check.
        Qt::ScrollBarPolicy politica = Qt::ScrollBarAsNeeded;
        r.responderCom([&politica](QWidget *d) {
            politica = d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->verticalScrollBarPolicy();
            static_cast<QDialog *>(d)->accept();
        });
        QStringList linhas;
        for (int i = 1; i <= linhasTexto; ++i) linhas << QStringLiteral("linha %1").arg(i);
        MostrarMensagem(linhas.join(QStringLiteral("\r\n")), tmInformacao);
        // Six lines plus the login make 7 and leave the bar off; seven plus the login make 8 and
        // turn it on.
        EXPECT_EQ(politica, linhasTexto + 1 >= 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff) << linhasTexto;
    }

    // one long line that wraps past the memo counts by the lines it takes
    Qt::ScrollBarPolicy politica = Qt::ScrollBarAsNeeded;
    r.responderCom([&politica](QWidget *d) {
        politica = d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->verticalScrollBarPolicy();
        static_cast<QDialog *>(d)->accept();
    });
    // 1600 characters with no line break: counting breaks alone would give 2 lines with the login
    // and no bar.
    MostrarMensagem(QStringLiteral("palavra ").repeated(200), tmInformacao);
    EXPECT_EQ(politica, Qt::ScrollBarAlwaysOn);
}

TEST_F(FormMensTest, GlobalSoExisteDuranteAMensagem)
{
    auto &r = RespondedorDialogos::instancia();
    TFormMens *durante = nullptr;
    r.responderCom([&durante](QWidget *d) {
        // Read from inside the callback, since the global is null both before and after the call.
        // Afterwards the saved pointer is only compared with null, not followed.
        durante = FormMens;
        EXPECT_EQ(durante, d);
        static_cast<QDialog *>(d)->reject();
    });
    EXPECT_EQ(FormMens, nullptr);
    MostrarMensagem(QStringLiteral("x"), tmConfirmacao);
    EXPECT_NE(durante, nullptr);
    EXPECT_EQ(FormMens, nullptr);
}

TEST_F(FormMensTest, VariosBitsOUltimoDecide)
{
    auto &r = RespondedorDialogos::instancia();
    Visto v;
    r.responderCom([&v](QWidget *d) {
        v = Observar(d);
        static_cast<QDialog *>(d)->reject();
    });
    MostrarMensagem(QStringLiteral("x"), tmExclusao | tmAdvertencia);
    EXPECT_EQ(v.titulo, QStringLiteral("Mensagem de Advertência"));
    EXPECT_EQ(v.foco, QStringLiteral("&OK"));
    // The buttons of both kinds are shown together, with "&Não" and "&OK" sharing x 300, while
    // title and focus come from tmAdvertencia alone.
    EXPECT_EQ(v.botoes, (QStringList{"&Sim@216", "&Não@300", "&OK@300"}));
}

} // namespace
