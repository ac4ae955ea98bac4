#pragma once
// A month calendar: the month's title, the weekday header (weeks start on Sunday), six rows of
// seven day panels, today's date and a month chooser below. The owner marks the days it
// wants (AoCriarDia) and reacts to clicks on days (AoClicarDia) and to month changes
// (AoMudarMes). Sundays cannot be clicked; days of the neighbouring months are drawn grey.
#include "framework/calendar/GradeCalendario.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class TFramePainelMeses;

// One cell of the grid.
struct TInfoPainel {
    QLabel *Painel = nullptr;   // the day panel (not owned)
    QDate Data;
    bool Marcado = false;       // shown as a holiday
    bool Desabilitado = false;  // Sundays: not clickable
};

class TFrameCalendario : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCalendario(QWidget *pai = nullptr);

    QLabel *Panel1 = nullptr;      // "<month> de <year>"
    QLabel *LabelHoje = nullptr;   // "Hoje: dd/mm/yyyy"
    TFramePainelMeses *FramePainelMeses1 = nullptr;

    std::function<void(TInfoPainel &)> AoCriarDia;    // each cell while the grid is built
    std::function<void(TInfoPainel &)> AoClicarDia;   // a click on an enabled cell
    std::function<void(int mes, int ano)> AoMudarMes; // whenever a month is shown

    // Takes the month chooser over, sets it to the date and shows the date's month.
    void DefinirData(const QDate &data);
    // Shows the current date's month again (cells rebuilt and painted).
    void Atualizar();

    QDate DataAtual() const { return m_dataAtual; }
    QDate PrimeiraData() const { return m_primeiraData; }
    int MesExibido() const { return m_mes; }
    // Cell i (week * 7 + weekday - 1, weekday 1 for Sunday).
    TInfoPainel &Celula(int indice) { return m_celulas.at(size_t(indice)); }
    // The cell of a date shown in the grid; nullptr when the grid does not show it.
    TInfoPainel *CelulaDaData(const QDate &data);
    // The day panel of week (0-5) and weekday (1-7), named "PanelDia" + week + weekday.
    QLabel *PainelDia(int semana, int diaSemana) const;

    void Pintar(TInfoPainel &celula);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostrarMes(const QDate &data);
    void clicarPainel(QLabel *painel);

    QDate m_dataAtual;
    QDate m_primeiraData;
    int m_mes = 0;
    std::array<TInfoPainel, CelulasCalendario> m_celulas{};
};
