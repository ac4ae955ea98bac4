#pragma once
// The settings of one company as the configuration window edits them: the conf row and the
// side tables (printers, printer per service, defaults of new customers, their price book
// and charge types, collection-rule steps, point-of-sale settings and points of sale), each
// a dataset with cached updates, saved together in one transaction. Only the columns that
// changed are written. DMConf (the settings every window reads) is read again after a save.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

#include <QObject>
#include <functional>
#include <vector>

class TDMConfEdicao : public QObject {
public:
    explicit TDMConfEdicao(QObject *dono = nullptr);

    TDataSet QueryConf;           // select * from conf where confempparcod = :0
    TFonteDados DsConf{&QueryConf};
    TDataSet QImpressora;
    TFonteDados DSImpressora{&QImpressora};
    TDataSet QEsi;
    TFonteDados DSEsi{&QEsi};
    TDataSet QConfCliPadrao;
    TFonteDados DsConfCliPadrao{&QConfCliPadrao};
    TDataSet QConfCliPadraoLP;
    TFonteDados DsConfCliPadraoLP{&QConfCliPadraoLP};
    TDataSet QConfCliPadraoTC;
    TFonteDados DsConfCliPadraoTC{&QConfCliPadraoTC};
    TDataSet QueryConfReguaCob;
    TFonteDados DsConfReguaCob{&QueryConfReguaCob};
    TDataSet QueryPDV;
    TFonteDados DsPDV{&QueryPDV};
    TDataSet QueryPDVi;
    TFonteDados DsPDVi{&QueryPDVi};

    // Runs after the settings row was (re)loaded, a cancel included: the window refreshes.
    std::function<void()> AoAtualizar;

    // Reads the settings of the company and every side table.
    void Abrir(int empresa);
    int empresa() const { return m_empresa; }
    void ReabrirTabelasAuxiliares();

    // The save: posts the settings row (which posts the side rows being edited), then in
    // one transaction owned by dono applies the row, runs textos (the texts kept outside
    // the datasets), applies every side table with pending changes and runs textosFinais;
    // commits, or rolls back and raises. DMConf is read again after the commit.
    void Gravar(const void *dono, const std::function<void()> &textos, const std::function<void()> &textosFinais);

    // The side tables in the order they are applied.
    std::vector<TFonteDados *> FontesAuxiliares();

private:
    void configurarConf();
    void configurarAuxiliares();
    void editarAuxiliares();
    void aposRolar();

    int m_empresa = 0;
};
