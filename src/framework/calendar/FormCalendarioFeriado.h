#pragma once
// "Manutenção de Feriados": the holidays on a month calendar. The holidays of the shown month
// are marked on the grid and listed beside it; a click on a day opens the holiday dialog to
// add, change or remove the holiday of that day. Movable feasts are the system's own and
// cannot be changed.
#include "framework/calendar/DMFeriado.h"
#include "framework/calendar/FeriadosCalendario.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QPlainTextEdit;
class TFrameCalendario;
struct TInfoPainel;

class TFormCalendarioFeriado;
inline TFormCalendarioFeriado *FormCalendarioFeriado = nullptr;

class TFormCalendarioFeriado : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCalendarioFeriado(QWidget *pai = nullptr);

    TFrameCalendario *FrameCalendario1 = nullptr;
    QPlainTextEdit *MemoFeriados = nullptr;

    void FormCreate(QObject *sender) override;

    void AoMudarMes(int mes, int ano);
    void AoCriarDia(TInfoPainel &celula);
    void AoClicarDia(TInfoPainel &celula);

private:
    TInstanciaJanela<TFormCalendarioFeriado> m_instancia{FormCalendarioFeriado, this};
    TDMFeriado m_dm;
    TFeriadosCalendario m_feriados;
};
