#pragma once
// "Histórico do Documento": the titles of a document, the steps at which documents of the
// chosen title changed status and, for the chosen step, the documents before and after it.
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"

class QTableView;
class TFonteDados;

class TFormHistDoc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormHistDoc(int documento, QWidget *pai = nullptr);

    int Documento;
    TDataSet QNotas, QEtapas, QAntes, QDepois;
    QTableView *DBGrid4, *DBGrid1, *DBGrid2, *DBGrid3;

    // Opens the titles of the document (nothing for code 0).
    void Abrir();

private:
    void AbrirEtapas();
    void AbrirAntesDepois();
};

// The opener behind MostrarHistoricoDocumento.
void MostrarFormHistDoc(int documento);
