#pragma once
// The loading dataset the dispatch and map-reprint windows share: one loading ("carcod = :0
// and carempparcod = :1") shown read-only, with its date, number of invoices and invoice
// totals computed by one SELECT per record. It is made on first use and lives to the end of
// the program; windows open at the same time show the same loading, and each follows it
// through the two signals (its action button by carregamentoAberto, its code panel by rolou).
// No window inserts, edits or deletes a loading through it.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

#include <QObject>

class TDMVenCarregamento : public QObject {
    Q_OBJECT
public:
    TDMVenCarregamento();

    TDataSet QueryCar;
    TFonteDados DsCar{&QueryCar};

    // Reopens the dataset on the loading (0, 0: shows none).
    void Abrir(int carcod, int empresa);
    void Fechar();
    // Open and showing a loading.
    bool MostraCarregamento() const { return QueryCar.ativo() && !QueryCar.vazio(); }
    int Codigo() const;
    int Empresa() const;
    QString Status() const;

signals:
    // the dataset was opened or closed (DsCarStateChange)
    void estadoMudou();
    // after every move, also after opening (QueryCarAfterScroll)
    void rolou();
};

// The one shared dataset (DMVen.QueryCar / DMVen.DsCar).
TDMVenCarregamento &DMVenCarregamento();

// The SELECT of the calculated fields, ":0" the code and ":1" the company: the loading's date
// (DataCarregamento), the number of its invoices and their value, gross weight and volume.
QString SQLTotaisCarregamentoCompartilhado();
