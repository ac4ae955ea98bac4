/*
 * Checks the holiday calendar from its date arithmetic up to the window where a user edits
 * holidays. The plain tests cover the start of the grid, the day kept on a month change and the
 * month chooser; the fixture then fills the feriados table, opens the window and drives it with
 * simulated clicks. A day's dialog runs during the click itself, so a test first queues its
 * answers in the shared RespondedorDialogos, then clicks. The result is read both as the row in
 * the table and as the mark and list in the window.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/calendar/Feriados.h"
#include "framework/calendar/FormCalendarioFeriado.h"
#include "framework/calendar/FormFeriado.h"
#include "framework/calendar/FrameCalendario.h"
#include "framework/calendar/FramePainelMeses.h"
#include "framework/calendar/GradeCalendario.h"
#include "framework/text/MesUtil.h"
#include "support/JanelaTeste.h"
#include "support/BancoTeste.h"
#include "support/Digitacao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

// The grid starts one day before the Monday of the week that holds day 1. At least one day of the
// month before is therefore shown, even when day 1 is itself a Monday: April 2024 starts at 31
// March.
TEST(GradeCalendarioTest, PrimeiraDataDaGradeEhODomingoAntesDaSegunda)
{
    const std::pair<QDate, QDate> casos[] = {
        {QDate(2024, 3, 15), QDate(2024, 2, 25)},   // starts on a Friday
        {QDate(2025, 6, 1), QDate(2025, 5, 25)},    // starts on a Sunday: the whole week before
        {QDate(2021, 1, 31), QDate(2020, 12, 27)},  // Friday
        {QDate(2022, 1, 10), QDate(2021, 12, 26)},  // Saturday
        {QDate(2023, 1, 1), QDate(2022, 12, 25)},   // Sunday
        {QDate(2024, 4, 30), QDate(2024, 3, 31)},   // Monday
    };
    // The longest lead is 7 days, when day 1 is a Sunday: 7 + 31 = 38 cells, which fits in the 42
    // of six weeks.
    for (const auto &[data, inicio] : casos) {
        EXPECT_EQ(InicioGradeCalendario(data), inicio) << data.toString(Qt::ISODate).toStdString();
        // Qt numbers weekdays from Monday = 1, so 7 is Sunday. This checks the expected dates
        // themselves, not the function.
        EXPECT_EQ(inicio.dayOfWeek(), 7);
        // six weeks always hold the whole month
        EXPECT_GE(inicio.addDays(CelulasCalendario - 1), UltimoDiaMes(data));
    }
}

// The day is kept when the chosen month has it and cut back otherwise: 31 January becomes 30
// April. February counts as 28 days in these cases, so 29 January 2024 gives 28 February although
// the 29th exists.
TEST(GradeCalendarioTest, DiaMantidoAoMudarDeMes)
{
    const struct {
        QDate atual;
        int ano, mes;
        QDate esperado;
    } casos[] = {
        {QDate(2025, 1, 31), 2025, 4, QDate(2025, 4, 30)},
        {QDate(2025, 1, 31), 2025, 2, QDate(2025, 2, 28)},
        {QDate(2024, 1, 31), 2024, 2, QDate(2024, 2, 28)},   // also in a leap year
        {QDate(2024, 1, 29), 2024, 2, QDate(2024, 2, 28)},
        {QDate(2024, 3, 15), 2026, 11, QDate(2026, 11, 15)},
    };
    for (const auto &c : casos) EXPECT_EQ(DataNoMesEscolhido(c.atual, c.ano, c.mes), c.esperado);
    EXPECT_EQ(TMesUtil::NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(TMesUtil::NomeMes(12), QStringLiteral("Dezembro"));
    // A month number past 12 gives an empty name instead of an exception.
    EXPECT_EQ(TMesUtil::NomeMes(13), QString());
}

// Four clicks walk the period from December 2024 to January 2025, February 2025, February 2024 and
// January 2024. Each must report once, hence the four entries expected in avisos.
TEST(FramePainelMesesTest, SetasEBotoesMudamOPeriodoEAvisam)
{
    QWidget janela;
    // Owned by janela through Qt's parent link, so it is not deleted here.
    auto *p = new TFramePainelMeses(&janela);
    AtivarJanela(&janela);
    QList<std::pair<QDate, QDate>> avisos;
    // Set before DefinirData, so that the empty list below proves silence and not just an unset
    // callback.
    p->AoMudarPeriodo = [&](const QDate &i, const QDate &f) { avisos.append({i, f}); };

    p->DefinirData(QDate(2024, 12, 20));
    EXPECT_TRUE(avisos.isEmpty()) << "setting the date reports nothing";
    EXPECT_EQ(p->lbAno->text(), QStringLiteral("2024"));
    // The month buttons are indexed from 0: sb[11] is December and sb[3] is April.
    EXPECT_TRUE(p->sb[11]->isChecked());
    EXPECT_EQ(p->sb[11]->toolTip(), QStringLiteral("Dezembro"));

    p->sbProxMes->click();   // across the year
    EXPECT_EQ(p->Inicio(), QDate(2025, 1, 1));
    EXPECT_EQ(p->Fim(), QDate(2025, 1, 31));
    EXPECT_EQ(p->lbAno->text(), QStringLiteral("2025"));
    EXPECT_TRUE(p->sb[0]->isChecked() && !p->sb[11]->isChecked());
    p->sb[1]->click();
    EXPECT_EQ(p->Fim(), QDate(2025, 2, 28));
    p->sbAntAno->click();
    // The end is worked out again for the new year, so the same February now ends on the 29th.
    EXPECT_EQ(p->Fim(), QDate(2024, 2, 29));
    p->sbAntMes->click();
    EXPECT_EQ(p->Inicio(), QDate(2024, 1, 1));
    ASSERT_EQ(avisos.size(), 4);
    EXPECT_EQ(avisos.back(), std::make_pair(QDate(2024, 1, 1), QDate(2024, 1, 31)));

    p->Habilitar(false);
    // One control still enabled makes the whole condition true, so all three must be off.
    EXPECT_FALSE(p->sb[5]->isEnabled() || p->sbProxAno->isEnabled() || p->lbAno->isEnabled());
}

// Fixture with a known set of holidays and an open window: two of every year (25/12 and 25/2), one
// of 2031 alone (10/3) and the movable ones of 2031. The tests compare whole lists, so a new row
// here can change what their months show.
class CalendarioFeriadoTest : public TesteComDialogos {
protected:
    void SetUp() override
    {
        TesteComDialogos::SetUp();
        BancoTeste::principal();
        ExecutarComando(QStringLiteral("delete from feriados"));
        fixo("NATAL", 25, 12);
        fixo("ANIVERSARIO DA CIDADE", 10, 3, 2031);
        fixo("CARNAVAL DA FIRMA", 25, 2);
        // Carnival is 47 days before Easter, which is 25 February in 2031. That day therefore has
        // two rows, the movable one from here and CARNAVAL DA FIRMA from the line above.
        GerarFeriadosMoveis(2031);   // Easter on 13 April 2031
        janela = new TFormCalendarioFeriado;
        AtivarJanela(janela);
    }
    void TearDown() override
    {
        // Deleted before the base is torn down. If the window is already gone, the QPointer holds
        // null and delete does nothing.
        delete janela;
        TesteComDialogos::TearDown();
    }
    // Writes a holiday of the user (fer_fixo 'S'). Year 0 is stored as NULL, which means every
    // year; day and month go in as text without leading zeros, the form the table accepts.
    static void fixo(const char *desc, int dia, int mes, int ano = 0)
    {
        ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_fixo, fer_dia, fer_mes, fer_ano) values (:0, 'S', :1, :2, :3)"),
                        {QString::fromUtf8(desc), QString::number(dia), QString::number(mes), ano ? QVariant(QString::number(ano)) : QVariant()});
    }
    // Returns a row as text with its fields joined by '|', or an empty string when no row fits.
    // concat_ws skips nulls, so coalesce puts '-' for an empty year and the number of fields stays
    // the same. onde is pasted into the SQL as it is, so it must be a complete condition.
    static QString linha(const QString &onde)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', fer_desc, fer_dia, fer_mes, coalesce(fer_ano, '-'), fer_fixo) "
                                                         "from feriados where ") + onde));
    }
    // count(*) is a bigint in PostgreSQL; the cast hands ValorInteiro a plain integer.
    static int contar() { return ValorInteiro(SelecionarValor(QStringLiteral("select count(*)::integer from feriados"))); }

    TFrameCalendario *frame() const { return janela->FrameCalendario1; }
    // Makes day 1 the current date, so a check on the day being kept calls DefinirData itself.
    void mostrar(int ano, int mes) { frame()->DefinirData(QDate(ano, mes, 1)); }
    // Also false for a date without a cell on the grid, so a check for false says something about
    // the holiday when the month was shown first.
    bool marcado(const QDate &d)
    {
        TInfoPainel *c = frame()->CelulaDaData(d);
        return c && c->Marcado;
    }
    // The ASSERT leaves this helper but not the test that called it. A dialog opened by the click
    // is finished before mouseClick returns, so its answers must be queued beforehand.
    void clicar(const QDate &d)
    {
        TInfoPainel *c = frame()->CelulaDaData(d);
        ASSERT_NE(c, nullptr) << d.toString(Qt::ISODate).toStdString();
        QTest::mouseClick(c->Painel, Qt::LeftButton);
    }
    // The next holiday dialog: checks what it shows, then runs the action.
    void noDialogo(std::function<void(TFormFeriado *)> acao)
    {
        // acao is copied into the lambda because it runs later, after noDialogo has returned. The
        // ASSERT inside needs a lambda that returns void.
        RespondedorDialogos::instancia().responderCom([acao](QWidget *d) {
            auto *f = qobject_cast<TFormFeriado *>(d);
            ASSERT_NE(f, nullptr) << "the holiday dialog was expected";
            acao(f);
        });
    }

    // Answers are used in the order they were queued: when a dialog raises a message box, the
    // dialog's action goes in before the box's button.
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    QPointer<TFormCalendarioFeriado> janela;
};

// Compares how three kinds of row show up: those of every year, those of one year and the movable
// ones, which are stored with their year.
TEST_F(CalendarioFeriadoTest, MesMostraSeusFeriadosDeTodosOsAnosEDoAno)
{
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Manutenção de Feriados"));
    EXPECT_EQ(frame()->DataAtual(), QDate::currentDate()) << "opens on today";
    EXPECT_EQ(frame()->LabelHoje->text(), QStringLiteral("Hoje: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    // a holiday of every year is marked in every year
    for (int ano : {2024, 2031, 2040}) {
        SCOPED_TRACE(ano);
        mostrar(ano, 12);
        EXPECT_EQ(frame()->Panel1->text(), QStringLiteral("Dezembro de %1").arg(ano));
        EXPECT_TRUE(marcado(QDate(ano, 12, 25)));
        EXPECT_FALSE(marcado(QDate(ano, 12, 24)));
        EXPECT_EQ(janela->MemoFeriados->toPlainText(), QStringLiteral("25 - NATAL"));
        EXPECT_TRUE(frame()->CelulaDaData(QDate(ano, 12, 25))->Painel->styleSheet().contains(QLatin1String("navy")));
    }
    // one of one year only in its year; the movable feasts are those of the year shown
    mostrar(2031, 3);
    EXPECT_TRUE(marcado(QDate(2031, 3, 10)));
    // The grid of March 2031 also holds 25 February, a holiday too, yet the list names the one of
    // March alone.
    EXPECT_EQ(janela->MemoFeriados->toPlainText(), QStringLiteral("10 - ANIVERSARIO DA CIDADE"));
    EXPECT_EQ(frame()->PrimeiraData(), QDate(2031, 2, 23));
    mostrar(2032, 3);
    EXPECT_FALSE(marcado(QDate(2032, 3, 10)));
    EXPECT_TRUE(janela->MemoFeriados->toPlainText().isEmpty());
    mostrar(2031, 4);
    EXPECT_TRUE(marcado(QDate(2031, 4, 13)));
    // Good Friday, on the 11th, belongs to this month as well, so the text is searched and not
    // compared whole.
    EXPECT_TRUE(janela->MemoFeriados->toPlainText().contains(QLatin1String("13 - PASCOA")));

    // the month chooser moves the calendar, keeping the day
    frame()->DefinirData(QDate(2031, 1, 31));
    // April has 30 days, so the 31st becomes the 30th; the year step after it keeps both month and
    // day.
    frame()->FramePainelMeses1->sb[3]->click();
    EXPECT_EQ(frame()->DataAtual(), QDate(2031, 4, 30));
    frame()->FramePainelMeses1->sbProxAno->click();
    EXPECT_EQ(frame()->DataAtual(), QDate(2032, 4, 30));
    EXPECT_EQ(frame()->Panel1->text(), QStringLiteral("Abril de 2032"));
    // The row of 13 April carries the year 2031, so the same day of 2032 stays plain.
    EXPECT_FALSE(marcado(QDate(2032, 4, 13))) << "Easter 2032 has no row";
}

TEST_F(CalendarioFeriadoTest, FeriadoMovelNaoSeAltera)
{
    mostrar(2031, 4);
    const int antes = contar();
    // Easter is a Sunday (not clickable); Good Friday is the system's too
    clicar(QDate(2031, 4, 13));
    EXPECT_TRUE(resp.textos().isEmpty());
    // Queued after the Sunday click, which must open nothing; this answer is for the message box
    // of the next click.
    resp.responder(QStringLiteral("OK"));
    clicar(QDate(2031, 4, 11));
    // section with -1 takes what follows the last line break, so text before the message in the
    // box does not matter.
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1),
              QStringLiteral("Esse feriado é um feriado móvel e é calculado automaticamente pelo sistema. Não é possível alterá-lo"));
    EXPECT_EQ(resp.textos().size(), 1) << "the holiday dialog is not opened";
    EXPECT_EQ(contar(), antes);
    EXPECT_EQ(linha(QStringLiteral("fer_dia = '11' and fer_mes = '4'")), QStringLiteral("SEXTA-FEIRA SANTA|11|4|2031|N"));
    EXPECT_TRUE(marcado(QDate(2031, 4, 11)));
}

// Takes the dialog through a save for every year, one for a single year and a refused one. Each
// month is shown before its click, since a day without a cell cannot be clicked.
TEST_F(CalendarioFeriadoTest, NovoFeriadoDeTodosOsAnosEDeUmAno)
{
    mostrar(2031, 5);
    // Sundays cannot be clicked
    clicar(QDate(2031, 5, 4));
    EXPECT_TRUE(resp.textos().isEmpty());

    noDialogo([](TFormFeriado *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Feriados [v17.12.16.01]"));
        EXPECT_EQ(f->LabelData->text(), QStringLiteral("7/5"));
        EXPECT_TRUE(f->cbAno->isChecked()) << "a new holiday is of every year";
        EXPECT_FALSE(f->EditAno->isEnabled());
        EXPECT_FALSE(f->bbRemover->isEnabled()) << "nothing to remove yet";
        f->DBEdit1->setFocus();
        // Typed in lower case; the row read back after the click has it in upper case.
        Digitar(f->DBEdit1, QStringLiteral("dia do padroeiro"));
        f->bbSalvar->click();
    });
    clicar(QDate(2031, 5, 7));
    EXPECT_EQ(linha(QStringLiteral("fer_dia = '7' and fer_mes = '5'")), QStringLiteral("DIA DO PADROEIRO|7|5|-|S"));
    EXPECT_TRUE(marcado(QDate(2031, 5, 7)));
    EXPECT_EQ(janela->MemoFeriados->toPlainText(), QStringLiteral("7 - DIA DO PADROEIRO"));
    // Another year proves that the empty year, which linha shows as '-', counts for every year.
    mostrar(2035, 5);
    EXPECT_TRUE(marcado(QDate(2035, 5, 7)));

    // unticking "Todos os anos" offers the year of the day clicked
    mostrar(2033, 6);
    noDialogo([](TFormFeriado *f) {
        f->DBEdit1->setText(QStringLiteral("INAUGURACAO"));
        // The box starts ticked, so one click unticks it; that opens the year field and fills in
        // 2033.
        f->cbAno->click();
        EXPECT_TRUE(f->EditAno->isEnabled());
        EXPECT_EQ(f->EditAno->text(), QStringLiteral("2033"));
        f->EditAno->setFocus();
        QTest::keyClicks(f->EditAno, QStringLiteral("x"));
        EXPECT_EQ(f->EditAno->text(), QStringLiteral("2033")) << "digits only (and full)";
        f->bbSalvar->click();
    });
    clicar(QDate(2033, 6, 15));
    EXPECT_EQ(linha(QStringLiteral("fer_desc = 'INAUGURACAO'")), QStringLiteral("INAUGURACAO|15|6|2033|S"));
    EXPECT_TRUE(marcado(QDate(2033, 6, 15)));
    mostrar(2034, 6);
    EXPECT_FALSE(marcado(QDate(2034, 6, 15)));

    // a holiday without description is refused and nothing is written
    const int antes = contar();
    noDialogo([](TFormFeriado *f) { f->bbSalvar->click(); });
    // This OK is for the message raised by the save inside the holiday dialog, so it is queued
    // second.
    resp.responder(QStringLiteral("OK"));
    clicar(QDate(2034, 6, 16));
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Informe uma descrição para o feriado"));
    EXPECT_EQ(contar(), antes);
    EXPECT_FALSE(marcado(QDate(2034, 6, 16)));
}

// Follows one holiday through a declined removal, a change and a removal. The steps build on each
// other: the last dialog expects the year 2030 that the second one saved.
TEST_F(CalendarioFeriadoTest, AlteraERemoveFeriadoExistente)
{
    mostrar(2030, 12);
    // removing and answering no leaves everything as it was
    noDialogo([this](TFormFeriado *f) {
        EXPECT_EQ(f->DBEdit1->text(), QStringLiteral("NATAL"));
        EXPECT_TRUE(f->cbAno->isChecked());
        EXPECT_TRUE(f->bbRemover->isEnabled());
        // Queued inside the action, just before the click that asks the question.
        resp.responder(QStringLiteral("Não"));
        f->bbRemover->click();
    });
    clicar(QDate(2030, 12, 25));
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Tem certeza que deseja excluir o feriado \"NATAL\"?"));
    EXPECT_EQ(linha(QStringLiteral("fer_desc = 'NATAL'")), QStringLiteral("NATAL|25|12|-|S"));
    EXPECT_TRUE(marcado(QDate(2030, 12, 25)));

    // changed to one year only
    noDialogo([](TFormFeriado *f) {
        f->DBEdit1->setText(QStringLiteral("NATAL 2030"));
        f->cbAno->click();
        f->bbSalvar->click();
    });
    clicar(QDate(2030, 12, 25));
    // The row was changed, not joined by a second one: after a single removal below, no row is
    // left for this date.
    EXPECT_EQ(linha(QStringLiteral("fer_dia = '25' and fer_mes = '12'")), QStringLiteral("NATAL 2030|25|12|2030|S"));
    // 25 December 2030 has no cell on the grid of December 2031, so the test must go back to 2030
    // before clicking that day again.
    mostrar(2031, 12);
    EXPECT_FALSE(marcado(QDate(2031, 12, 25)));

    // removed
    mostrar(2030, 12);
    noDialogo([this](TFormFeriado *f) {
        EXPECT_EQ(f->EditAno->text(), QStringLiteral("2030"));
        EXPECT_FALSE(f->cbAno->isChecked());
        resp.responder(QStringLiteral("Sim"));
        f->bbRemover->click();
    });
    clicar(QDate(2030, 12, 25));
    EXPECT_TRUE(linha(QStringLiteral("fer_dia = '25' and fer_mes = '12'")).isEmpty());
    EXPECT_FALSE(marcado(QDate(2030, 12, 25)));
    EXPECT_TRUE(janela->MemoFeriados->toPlainText().isEmpty());
}

// The dialog must work from the date of the cell, 25/2, and not from the same day of the month
// shown, 25/3, which has no holiday.
TEST_F(CalendarioFeriadoTest, DiaDoMesAnteriorAbreSeuProprioFeriado)
{
    // March 2031 starts on a Saturday: the first row holds 23 to 28 February
    mostrar(2031, 3);
    const int antes = contar();
    EXPECT_TRUE(frame()->CelulaDaData(QDate(2031, 2, 25))->Painel->styleSheet().contains(QLatin1String("silver")));
    noDialogo([](TFormFeriado *f) {
        EXPECT_EQ(f->LabelData->text(), QStringLiteral("25/2"));
        // Two rows fall on this day in 2031, the user's and the movable CARNAVAL. The dialog opens
        // with the user's, which can be edited; a movable one would end in the refusal message.
        EXPECT_EQ(f->DBEdit1->text(), QStringLiteral("CARNAVAL DA FIRMA")) << "the holiday of that day, not a new one";
        EXPECT_TRUE(f->bbRemover->isEnabled());
        f->bbCancelar->click();
    });
    clicar(QDate(2031, 2, 25));
    EXPECT_EQ(contar(), antes);
    // Neither the click nor the cancelled dialog moves the calendar to February.
    EXPECT_EQ(frame()->MesExibido(), 3);
}

} // namespace
