#pragma once
// "Portaria": the exit and the return of a trip at the gate. The first page chooses the trip
// type (a loading or a gatehouse occurrence); the second shows the trip, its event and the
// exit or entry to register (km, date and time typed at the gate, an observation), or undoes
// the event. The work is TServicoPortaria's; the window only gathers and shows.
#include "framework/forms/FormBase.h"
#include "logistics/fleet/ServicoPortaria.h"

#include <memory>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class TCriadorLookup;
class TWizardPageControl;

class TFormPortaria;
inline TFormPortaria *FormPortaria = nullptr;

class TFormPortaria : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPortaria(QWidget *pai = nullptr);
    ~TFormPortaria() override;

    QTabWidget *PageControl = nullptr;
    QPushButton *bbTVCarregamento = nullptr;
    QPushButton *bbTVServico = nullptr;
    QGroupBox *GroupCarregamento = nullptr;
    QLineEdit *EditCar = nullptr;
    QToolButton *bbCar = nullptr;
    // number, date, value, vehicle code and description, driver code and name, status,
    // orders, weight, volume
    QList<QLineEdit *> CamposCarregamento;
    QGroupBox *GroupOcorrencia = nullptr;
    QLineEdit *EditServPOCod = nullptr;
    QToolButton *bbServPO = nullptr;
    // description, vehicle code and description, driver code and name, service code,
    // description and value, company code and name
    QList<QLineEdit *> CamposOcorrencia;
    QLineEdit *EditPortariaCod = nullptr;
    QGroupBox *GroupSaida = nullptr;
    QLineEdit *EditKmSaida = nullptr;
    QDateEdit *DateSaida = nullptr;
    QTimeEdit *TimeSaida = nullptr;
    QGroupBox *GroupEntrada = nullptr;
    QLineEdit *EditKmEntrada = nullptr;
    QDateEdit *DateEntrada = nullptr;
    QTimeEdit *TimeEntrada = nullptr;
    QWidget *PanelObs = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    QPushButton *bbVoltar = nullptr;
    QPushButton *bbDesfazer = nullptr;
    QPushButton *bbExecutarEntrada = nullptr;
    QPushButton *bbExecutarSaida = nullptr;

    TTipoViagem TipoViagem() const { return m_tipo; }

    void bbTVCarregamentoClick();
    void bbTVServicoClick();
    // The loading or occurrence chosen from its list: every field, then the event.
    void SelecionarCarregamento(int carcod);
    void SelecionarOcorrencia(int portocorrcod);
    void bbExecutarSaidaClick();
    void bbExecutarEntradaClick();
    void bbDesfazerClick();
    void bbVoltarClick();

    void LimparTela();
    void LimparEvento();
    void MostrarEvento();
    bool ValidarSelecao();
    void PreencherCarregamento(int carcod);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void escolherTipo(TTipoViagem tipo);
    // Runs the operation with the gate's values; true when it was done.
    bool executar(TOperacaoPortaria operacao, QLineEdit *km, QDateEdit *data, QTimeEdit *hora, const QString &pergunta,
                  const QString &sucesso);
    int codigoViagem() const;

    std::unique_ptr<TWizardPageControl> m_wizard;
    TCriadorLookup *m_lookupCar = nullptr;
    TCriadorLookup *m_lookupOcorrencia = nullptr;
    TTipoViagem m_tipo = TTipoViagem::Carregamento;
};
