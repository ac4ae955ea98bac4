/*
 * Checks three parts used in windows: a group box that folds and unfolds step by step, a frame
 * that turns typed limits into an SQL condition, and a tab widget driven as a wizard. The folding
 * tests watch resize events and wait for the signal that ends the animation. The frame tests
 * compare the generated text and bound values and run some conditions against the database. The
 * wizard tests move through the pages and past both ends.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/search/FrameValorMinMax.h"
#include "framework/forms/PainelResizer.h"
#include "framework/forms/WizardPageControl.h"
#include "support/BancoTeste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

namespace {

// ---------------------------------------------------------------- collapsible group box

struct Passos {
    QList<int> alturas;
    QList<QThread *> threads;
};

// Records every height the box goes through and the thread that set it.
class ObservadorAltura : public QObject {
public:
    // The observer keeps a reference to the Passos it is given, so that object must outlive it.
    // The test can empty p between two animations and go on recording.
    ObservadorAltura(QGroupBox *caixa, Passos &p) : m_p(p) { caixa->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize) {
            m_p.alturas << static_cast<QResizeEvent *>(e)->size().height();
            m_p.threads << QThread::currentThread();
        }
        return false;
    }

private:
    Passos &m_p;
};

bool esperar(TPainelResizer &r)
{
    // The spy is created after Alternar has returned. That is early enough because the animation
    // advances only while wait runs the event loop.
    QSignalSpy fim(&r, &TPainelResizer::animacaoConcluida);
    return fim.wait(5000);
}

TEST(PainelResizerTest, DobraEDesdobraEmPassosDeDezNaThreadDaJanela)
{
    QWidget janela;
    janela.resize(300, 400);
    QGroupBox caixa(QStringLiteral("Filtros"), &janela);
    janela.show();
    // The constructor folds the box at once to the lower height and puts the sign before the
    // title. The observer is attached afterwards, so this first change is not recorded.
    TPainelResizer r(&caixa, 20, 150);
    EXPECT_EQ(caixa.maximumHeight(), 20);
    EXPECT_EQ(caixa.title(), QStringLiteral(" + Filtros"));
    EXPECT_FALSE(r.EstaExpandido());
    EXPECT_EQ(r.estado(), 0);

    Passos p;
    ObservadorAltura obs(&caixa, p);
    r.Alternar();
    EXPECT_TRUE(r.animando()) << "the toggle returns at once";
    ASSERT_TRUE(esperar(r));
    EXPECT_EQ(caixa.maximumHeight(), 150);
    EXPECT_EQ(caixa.minimumHeight(), 150);
    EXPECT_EQ(caixa.title(), QStringLiteral(" - Filtros"));
    EXPECT_TRUE(r.EstaExpandido());
    QList<int> esperado;
    // From 20 the box passes through 30, 40 and so on up to 140, then reaches 150: thirteen steps,
    // with none skipped or repeated.
    for (int h = 30; h < 150; h += 10) esperado << h;
    esperado << 150;
    EXPECT_EQ(p.alturas, esperado);
    // Widgets may only be changed in their own thread, so each step must have run in the box's
    // thread.
    for (QThread *t : p.threads) EXPECT_EQ(t, caixa.thread());

    p = {};
    r.Alternar();
    ASSERT_TRUE(esperar(r));
    EXPECT_EQ(caixa.maximumHeight(), 20);
    EXPECT_EQ(caixa.title(), QStringLiteral(" + Filtros"));
    esperado.clear();
    for (int h = 140; h >= 20; h -= 10) esperado << h;
    EXPECT_EQ(p.alturas, esperado);
    EXPECT_FALSE(r.EstaExpandido());
    EXPECT_EQ(r.estado(), 20);
}

TEST(PainelResizerTest, SegundoToqueDuranteAAnimacaoVoltaAtras)
{
    QGroupBox caixa(QStringLiteral("Opções"));
    TPainelResizer r(&caixa, 20, 150);
    // Created before the first toggle so that it counts every end signal; a signal from the
    // interrupted unfolding would make the count 2.
    QSignalSpy fim(&r, &TPainelResizer::animacaoConcluida);
    r.Alternar();
    r.Alternar();   // the user changed his mind: the box ends folded, once
    ASSERT_TRUE(fim.wait(5000));
    EXPECT_EQ(fim.count(), 1);
    EXPECT_EQ(caixa.maximumHeight(), 20);
    EXPECT_EQ(caixa.title(), QStringLiteral(" + Opções"));
    EXPECT_FALSE(r.EstaExpandido());
    EXPECT_FALSE(r.animando());
}

TEST(PainelResizerTest, CaixaDestruidaDuranteAAnimacaoNaoDerrubaNada)
{
    auto *caixa = new QGroupBox(QStringLiteral("X"));
    // Going from 10 to 400 takes 39 steps of ten, so the animation is still under way when the box
    // is deleted.
    auto *r = new TPainelResizer(caixa, 10, 400);
    QPointer<TPainelResizer> vivo(r);
    r->Alternar();
    delete caixa;   // the resizer belongs to the box
    EXPECT_TRUE(vivo.isNull());
    // Runs the event loop for a moment, so that a step still pending would reach the destroyed box
    // now and not in a later test.
    QTest::qWait(30);
}

// ---------------------------------------------------------------- value-range frame

class FrameValorMinMaxTest : public TesteComBanco {};

TEST_F(FrameValorMinMaxTest, SegundoValorSoAparecePara_Entre)
{
    TFrameValorMinMax f;
    EXPECT_EQ(f.cbFlag->count(), 3);
    EXPECT_EQ(f.cbFlag->currentText(), QStringLiteral("Maior ou igual a:"));
    EXPECT_EQ(f.cbFlag->itemText(1), QStringLiteral("Inferior ou igual a:"));
    EXPECT_EQ(f.Lblentre->text(), QStringLiteral("e"));
    // The frame is never shown, so isVisible would be false for every control. isVisibleTo tells
    // whether the control would appear along with the frame.
    EXPECT_FALSE(f.EditVlFim->isVisibleTo(&f));
    EXPECT_FALSE(f.Lblentre->isVisibleTo(&f));
    f.cbFlag->setCurrentIndex(2);
    EXPECT_TRUE(f.EditVlFim->isVisibleTo(&f));
    EXPECT_TRUE(f.Lblentre->isVisibleTo(&f));
    f.cbFlag->setCurrentIndex(1);
    EXPECT_FALSE(f.EditVlFim->isVisibleTo(&f));
}

TEST_F(FrameValorMinMaxTest, CondicaoPorEscolhaETipo)
{
    const struct {
        // escolha is the index in cbFlag: 0 is at least, 1 at most, 2 between. Type 0 gives
        // decimals and type 1 whole numbers. "1.234,5" is read as 1234.5. Text that does not fit
        // the type counts as 0, such as "abc", or "12,5" as a whole number. For between, one
        // filled limit is enough and the empty one becomes 0; the other choices look only at the
        // first field.
        int escolha;
        const char *ini, *fim;
        int tipo;
        const char *sql;
        QVariantList valores;
    } casos[] = {
        {2, "10", "20", 1, " and valor between :0 and :1", {10LL, 20LL}},
        {0, "1.234,5", "", 0, " and valor >= :0", {QVariant::fromValue(Decimal::deTexto(u"1234.5"))}},
        {1, "7", "99", 1, " and valor <= :0", {7LL}},
        {2, "", "5", 0, " and valor between :0 and :1", {QVariant::fromValue(Decimal(0)), QVariant::fromValue(Decimal(5))}},
        {0, "abc", "", 0, " and valor >= :0", {QVariant::fromValue(Decimal(0))}},
        {0, "12,5", "", 1, " and valor >= :0", {0LL}},
        {0, "", "5", 0, "", {}},
        {2, "", "", 1, "", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " / " + c.fim);
        TFrameValorMinMax f;
        f.cbFlag->setCurrentIndex(c.escolha);
        f.EditVlIni->setText(QString::fromUtf8(c.ini));
        f.EditVlFim->setText(QString::fromUtf8(c.fim));
        const TFiltroSQL filtro = f.GerarCondicao(QStringLiteral("valor"), c.tipo);
        EXPECT_EQ(filtro.sql, QString::fromUtf8(c.sql));
        EXPECT_EQ(filtro.valores, c.valores);
        // Preenchido must agree with GerarCondicao: it is true exactly when a condition is
        // produced.
        EXPECT_EQ(f.Preenchido(), !filtro.sql.isEmpty());
    }
}

TEST_F(FrameValorMinMaxTest, CondicaoFiltraNoBancoEMantemOsParametrosDoChamador)
{
    TFrameValorMinMax f;
    f.cbFlag->setCurrentIndex(2);
    f.EditVlIni->setText(QStringLiteral("2,5"));
    f.EditVlFim->setText(QStringLiteral("4"));
    // The last argument is the number of the first placeholder. It is 1 here because the caller's
    // own query already uses :0.
    const TFiltroSQL filtro = f.GerarCondicao(QStringLiteral("t.v"), TFrameValorMinMax::ValorDecimal, 1);
    EXPECT_EQ(filtro.sql, QStringLiteral(" and t.v between :1 and :2"));
    QVariantList args{QStringLiteral("a")};
    // The filter's values must follow the caller's, in the same order as the placeholders.
    args += filtro.valores;
    const QVariant n = SelecionarValor(QStringLiteral("select count(*) from (values ('a', 2.4), ('a', 2.5), ('a', 4.0), ('a', 4.01), ('b', 3))"
                                                      " as t(k, v) where t.k = :0") + filtro.sql,
                                       args);
    // Both limits are included, so 2.5 and 4.0 count while 2.4 and 4.01 do not. The 3 falls out
    // because its key is 'b'.
    EXPECT_EQ(n.toLongLong(), 2);
}

TEST_F(FrameValorMinMaxTest, ColunaQueNaoEIdentificadorETipoDesconhecidoSaoRecusados)
{
    TFrameValorMinMax f;
    // A value is filled in so that a condition would really be built; an empty frame produces
    // none.
    f.EditVlIni->setText(QStringLiteral("1"));
    // The column name becomes part of the SQL text and cannot be bound as a value, so only an
    // identifier is accepted. One qualifier is allowed, as in t.v above, but not two.
    for (const char *c : {"valor; drop table conf", "1=1 or valor", "", "a.b.c"})
        EXPECT_THROW(f.GerarCondicao(QString::fromUtf8(c), 0), Excecao) << c;
    EXPECT_THROW(f.GerarCondicao(QStringLiteral("valor"), 2), Excecao);
}

TEST_F(FrameValorMinMaxTest, ExpressaoSomenteDaListaDaJanela)
{
    TFrameValorMinMax f;
    f.EditVlIni->setText(QStringLiteral("10"));
    const QString acumulado = QStringLiteral("(coalesce(fat_vl,0)-coalesce(devol_vl,0))");
    const QStringList lista{acumulado, QStringLiteral("cli_cabecas_gado")};
    // An expression is accepted only if it equals an entry of the window's list. Extra text after
    // a listed entry is enough to refuse it.
    const TFiltroSQL filtro = f.GerarCondicao(acumulado, lista, TFrameValorMinMax::ValorDecimal, 2);
    EXPECT_EQ(filtro.sql, QStringLiteral(" and (coalesce(fat_vl,0)-coalesce(devol_vl,0)) >= :2"));
    EXPECT_EQ(filtro.valores, QVariantList{QVariant::fromValue(Decimal(10))});
    // The differences are 11, 5 and, with nulls taken as zero, 0, so only the first row reaches
    // 10. The comparison of :0 with :1 just occupies the first two placeholders, since the filter
    // starts at :2.
    const QVariant n = SelecionarValor(QStringLiteral("select count(*) from (values (12.0, 1.0), (20.0, 15.0), (null, null)) as t(fat_vl, devol_vl) "
                                                      "where :0 = :1") + filtro.sql,
                                       QVariantList{1, 1, QVariant::fromValue(Decimal(10))});
    EXPECT_EQ(n.toLongLong(), 1);
    for (const char *e : {"(coalesce(fat_vl,0)-coalesce(devol_vl,0)) or 1=1", "", "cli_cabecas_gado; drop table conf"})
        EXPECT_THROW(f.GerarCondicao(QString::fromUtf8(e), lista, 0), Excecao) << e;
    f.EditVlIni->clear();
    EXPECT_TRUE(f.GerarCondicao(acumulado, lista, 0).sql.isEmpty());
}

// ---------------------------------------------------------------- wizard pages

TEST(WizardPageControlTest, PaginasSemCabecalhoENavegacaoNosLimites)
{
    QTabWidget paginas;
    for (const char *t : {"Um", "Dois", "Três"}) paginas.addTab(new QWidget, QString::fromUtf8(t));
    // Starting on the last page makes the constructor's return to page 0 visible.
    paginas.setCurrentIndex(2);
    TWizardPageControl w(&paginas);
    EXPECT_EQ(paginas.currentIndex(), 0);
    EXPECT_FALSE(paginas.tabBar()->isVisibleTo(&paginas));
    EXPECT_EQ(paginas.count(), 3) << "the pages stay";

    w.Voltar();
    EXPECT_EQ(paginas.currentIndex(), 0) << "nothing before the first page";
    w.Avancar();
    w.Avancar();
    EXPECT_EQ(paginas.currentIndex(), 2);
    w.Avancar();
    EXPECT_EQ(paginas.currentIndex(), 2) << "nothing after the last page";
    w.Voltar();
    EXPECT_EQ(paginas.currentIndex(), 1);

    // Shows the headers on purpose, so that the check below proves that IrParaPagina hides them
    // and not only the constructor.
    paginas.tabBar()->show();
    w.IrParaPagina(2);
    EXPECT_EQ(paginas.currentIndex(), 2);
    EXPECT_FALSE(paginas.tabBar()->isVisibleTo(&paginas)) << "headers hidden again";
}

} // namespace
