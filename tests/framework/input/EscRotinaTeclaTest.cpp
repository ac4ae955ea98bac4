// Esc in an edit whose key routine judges typed characters (digits-only codes, letters,
// capitals) reaches the window: with a record being typed it asks to give it up, and the
// answer decides; without one it closes the window.
#include "framework/forms/FormBase.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "support/JanelaTeste.h"
#include "support/MouseJanela.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window holding a record in memory: editing until given up.
class JanelaEscRotina : public TFormBase {
public:
    explicit JanelaEscRotina(bool preview)
    {
        setObjectName(QStringLiteral("JanelaEscRotina"));
        auto *l = new QVBoxLayout(corpo());
        campo = new QLineEdit(corpo());
        campo->setObjectName(QStringLiteral("EditCodigo"));
        l->addWidget(campo);
        l->addWidget(new QLineEdit(corpo()));
        definirKeyPreview(preview);
        declararEdicaoRegistro({.editando = [this] { return editando; }, .gravar = [] { return false; }, .desistir = [this] {
                                    editando = false;
                                    ++desistencias;
                                }});
    }
    QLineEdit *campo = nullptr;
    bool editando = true;
    int desistencias = 0;
};

// The key to the focused control (the edit, when a message box left no focus behind).
void TeclarNoFocoEsc(QWidget *campo, Qt::Key k)
{
    QWidget *foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : campo, k);
    QTest::qWait(0);
}

} // namespace

TEST(EscRotinaTeclaTest, EscNumCampoFiltradoChegaAJanela)
{
    using Preparar = std::function<void(QLineEdit *)>;
    const auto rotina = [](RotinaTecla r) -> Preparar { return [r](QLineEdit *e) { InstalarRotinaTecla(e, r); }; };
    const struct {
        const char *nome;
        Preparar preparar;
        bool preview;
        const char *digitado;
    } casos[] = {
        {"código com filtro numérico", rotina(FiltrarTeclaNumerica), false, "1"},
        {"código com filtro numérico, key preview", rotina(FiltrarTeclaNumerica), true, "1"},
        {"somente letras", rotina(FiltrarTeclaLetra), false, "a"},
        {"somente números (TCompCtrl)", [](QLineEdit *e) { TCompCtrl::Create(e)->SomenteNumeros(); }, false, "1"},
        {"maiúsculas (NormalizarTecla)", rotina(NormalizarTecla), false, "a"},
    };
    for (const auto &c : casos) {
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        QPointer<JanelaEscRotina> janela = new JanelaEscRotina(c.preview);
        c.preparar(janela->campo);
        janela->show();
        AtivarJanela(janela);
        CliqueComoUsuario(janela->campo);
        ASSERT_EQ(QApplication::focusWidget(), janela->campo) << c.nome;
        QTest::keyClicks(janela->campo, QString::fromUtf8(c.digitado));
        const QString digitado = janela->campo->text();
        // Não keeps the typing and the window
        r.responder(QStringLiteral("Não"));
        TeclarNoFocoEsc(janela->campo, Qt::Key_Escape);
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?"))) << c.nome << " " << r.ultimoTexto().toStdString();
        ASSERT_TRUE(janela && janela->isVisible()) << c.nome;
        EXPECT_EQ(janela->desistencias, 0) << c.nome;
        EXPECT_EQ(janela->campo->text(), digitado) << c.nome;
        // Sim gives the record up, the window stays
        r.limpar();
        r.responder(QStringLiteral("Sim"));
        TeclarNoFocoEsc(janela->campo, Qt::Key_Escape);
        ASSERT_TRUE(janela && janela->isVisible()) << c.nome;
        EXPECT_EQ(janela->desistencias, 1) << c.nome;
        // nothing being typed: Esc closes, asking nothing
        r.limpar();
        janela->campo->setFocus();
        TeclarNoFocoEsc(janela->campo, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!janela || !janela->isVisible()) << c.nome;
        EXPECT_TRUE(r.textos().isEmpty()) << c.nome;
        EXPECT_EQ(r.naoEsperados(), 0) << c.nome;
        delete janela.data();
    }
}
