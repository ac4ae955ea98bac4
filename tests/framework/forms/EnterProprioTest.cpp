// Who takes Enter: a control that owns its Enter before the window's Enter-moves-on, with and
// without key preview, whether the control's handler is an event filter or a key routine.
#include "framework/forms/FormBase.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "support/JanelaTeste.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The handler of an item panel: Enter in its discount inserts the item (counted here).
class PainelEnterItem : public QObject {
public:
    PainelEnterItem(QWidget *desconto, int *inclusoes) : QObject(desconto), m_inclusoes(inclusoes) { desconto->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress || !EhTeclaEnter(static_cast<QKeyEvent *>(evento))) return false;
        ++*m_inclusoes;
        return true;
    }

private:
    int *m_inclusoes;
};

// A window with an item panel as the order windows have: code, quantity and a discount whose
// own handler (the panel's filter or a key routine) inserts the item on Enter; a note after it.
class JanelaItemEnter : public TFormBase {
public:
    enum class Manipulador { Filtro, Rotina };
    JanelaItemEnter(bool preview, Manipulador manipulador, bool declarar)
    {
        setObjectName(QStringLiteral("JanelaItemEnter"));
        auto *l = new QVBoxLayout(corpo());
        for (auto [campo, nome] : {std::pair{&Codigo, "EditCodigo"}, {&Quantidade, "EditQtde"}, {&Desconto, "EditDesc"}, {&Nota, "EditNota"}}) {
            *campo = new QLineEdit(corpo());
            (*campo)->setObjectName(QLatin1String(nome));
            l->addWidget(*campo);
        }
        Combo = new QComboBox(corpo());
        Combo->setObjectName(QStringLiteral("ComboTipo"));
        Combo->setEditable(true);
        l->addWidget(Combo);
        if (manipulador == Manipulador::Filtro) new PainelEnterItem(Desconto, &inclusoes);
        else
            InstalarRotinaTecla(Desconto, [this](QChar &t) {
                if (t != QChar(Tecla::Enter)) return;
                ++inclusoes;
                t = QChar();
            });
        if (declarar) DeclararEnterProprio(Desconto);
        definirKeyPreview(preview);
    }
    QLineEdit *Codigo, *Quantidade, *Desconto, *Nota;
    QComboBox *Combo;
    int inclusoes = 0;
};

class EnterProprioTest : public TesteComDialogos {};

} // namespace

// Enter in the discount inserts (the handler runs, the focus stays); Enter elsewhere moves
// on; Return and the keypad's Enter alike; in windows with and without key preview.
TEST_F(EnterProprioTest, EnterDoControleVemAntesDoEnterComoTab)
{
    struct Caso {
        bool preview;
        JanelaItemEnter::Manipulador manipulador;
        Qt::Key tecla;
    };
    const Caso casos[] = {
        {true, JanelaItemEnter::Manipulador::Filtro, Qt::Key_Return},  {true, JanelaItemEnter::Manipulador::Filtro, Qt::Key_Enter},
        {true, JanelaItemEnter::Manipulador::Rotina, Qt::Key_Return},  {false, JanelaItemEnter::Manipulador::Filtro, Qt::Key_Return},
        {false, JanelaItemEnter::Manipulador::Rotina, Qt::Key_Enter},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << "preview " << c.preview << " rotina " << int(c.manipulador) << " tecla " << c.tecla);
        JanelaItemEnter j(c.preview, c.manipulador, true);
        Usuario u(&j);
        ASSERT_TRUE(u.focar(QStringLiteral("EditCodigo")));
        u.digitar(QStringLiteral("90001"));
        u.tecla(c.tecla);
        EXPECT_EQ(Usuario::nomeFoco(), QStringLiteral("EditQtde"));
        u.digitar(QStringLiteral("2"));
        u.tecla(c.tecla);
        EXPECT_EQ(Usuario::nomeFoco(), QStringLiteral("EditDesc"));
        u.tecla(c.tecla);
        EXPECT_EQ(j.inclusoes, 1);
        EXPECT_EQ(Usuario::nomeFoco(), QStringLiteral("EditDesc"));
        // the other keys of the control still go through the window first (typed capitals)
        u.digitar(QStringLiteral("a"));
        EXPECT_EQ(j.Desconto->text(), c.preview ? QStringLiteral("A") : QStringLiteral("a"));
        u.tab();
        EXPECT_EQ(Usuario::nomeFoco(), QStringLiteral("EditNota"));
        EXPECT_EQ(j.Codigo->text(), QStringLiteral("90001"));
        EXPECT_EQ(j.Quantidade->text(), QStringLiteral("2"));
        j.hide();
    }
}

// Undeclared, a handler behind a window with key preview never sees Enter: the window moves on
// first (the fault the declaration mends); a declared combo box keeps Enter in its inner edit.
TEST_F(EnterProprioTest, SemDeclaracaoAJanelaComPreviewAvancaAntes)
{
    {
        JanelaItemEnter j(true, JanelaItemEnter::Manipulador::Filtro, false);
        Usuario u(&j);
        ASSERT_TRUE(u.focar(QStringLiteral("EditDesc")));
        u.enter();
        EXPECT_EQ(j.inclusoes, 0);
        EXPECT_EQ(Usuario::nomeFoco(), QStringLiteral("EditNota"));
        j.hide();
    }
    {
        JanelaItemEnter j(true, JanelaItemEnter::Manipulador::Filtro, false);
        DeclararEnterProprio(j.Combo);
        Usuario u(&j);
        ASSERT_TRUE(u.focar(QStringLiteral("ComboTipo")));
        EXPECT_TRUE(TemEnterProprio(QApplication::focusWidget()));
        u.digitar(QStringLiteral("x"));
        u.enter();
        EXPECT_TRUE(j.Combo->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == j.Combo);
        DeclararEnterProprio(j.Combo, false);
        EXPECT_FALSE(TemEnterProprio(j.Combo));
        j.hide();
    }
}

// Alt + the underlined letter clicks the button, in windows with and without key preview.
TEST_F(EnterProprioTest, AtalhoAltLetraClicaOBotao)
{
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        JanelaItemEnter j(preview, JanelaItemEnter::Manipulador::Filtro, true);
        auto *gravar = new QPushButton(QStringLiteral("&Gravar"), j.corpo());
        j.corpo()->layout()->addWidget(gravar);
        int cliques = 0;
        QObject::connect(gravar, &QPushButton::clicked, [&] { ++cliques; });
        Usuario u(&j);
        ASSERT_TRUE(u.focar(QStringLiteral("EditCodigo")));
        u.atalho(u'G');
        EXPECT_EQ(cliques, 1);
        EXPECT_TRUE(u.clicar(QStringLiteral("Gravar")));
        EXPECT_EQ(cliques, 2);
        j.hide();
    }
}
