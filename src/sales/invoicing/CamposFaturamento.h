#pragma once
// The group "Dados do Faturamento" both invoicing windows show: carrier, driver, vehicle and
// bank slip, each a code edit with its description and list button, the dates of issue and
// departure, the departure time and the hidden freight-type choice.
#include "sales/invoicing/ServicoFaturamento.h"

#include <QObject>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QTimeEdit;
class QToolButton;
class QWidget;

class TCamposFaturamento : public QObject {
    Q_OBJECT
public:
    // apenasAtivos: the loading window's lookups offer only active carriers and vehicles, and
    // a vehicle chosen there fills the driver only when none is typed (the order invoicing
    // window always takes the vehicle's driver).
    TCamposFaturamento(QWidget *pai, bool apenasAtivos);

    QGroupBox *Grupo = nullptr;
    QLineEdit *EditT, *EditTDes, *EditM, *EditMDes, *EditV, *EditVDes, *EditBol, *EditBolDes;
    QToolButton *BotaoT, *BotaoM, *BotaoV, *BotaoBol;
    QDateEdit *DEmi, *DSaida;
    QTimeEdit *HSaida;
    QComboBox *RGTipoDeFrete;   // "CIF", "FOB"; hidden

    // The server's date in both dates, its time in the departure time.
    void PrepararDatas();
    // The freight-type choice from the company's settings.
    void PrepararTipoFrete(int empresa);
    // The values typed (codes that are not numbers count as 0).
    TDadosFaturamento Dados() const;
    // The code edits accept typing (or only show) and their list buttons work.
    void Habilitar(bool ativo);
    // The edit of an object name ("EditBol" ...), nullptr when none.
    QWidget *Controle(const QString &nome) const;

private:
    void veiculoEscolhido();
    bool m_soMotoristaVazio = false;
};
