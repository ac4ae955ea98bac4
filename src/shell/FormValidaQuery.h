#pragma once
// "Valida Query": a support tool that runs the SELECT the user types on the main database,
// only to read (ConsultaSomenteLeitura.h), shows the rows in a grid and exports them. Only
// logins with the right to its menu entry open it or run it.
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;
class QTableView;
class TFonteDados;

inline const QString ChaveMenuValidaQuery = QStringLiteral("formvalidaquery");

// Refuses (Excecao) a login without the right to the console's menu entry.
void ExigirAcessoValidaQuery();

class TFormValidaQuery : public TFormBase {
    Q_OBJECT
public:
    // Raises when the logged login may not open the console.
    explicit TFormValidaQuery(QWidget *pai = nullptr);

    QPlainTextEdit *Memo1;
    QTableView *DBGrid1;
    QPushButton *BtnSelecionar;
    QPushButton *BtnExportar;
    TDataSet Query1;
    TFonteDados *DataSource1;

    // "&Selecionar": the memo's whole text as the statement; errors go to the caller.
    void Selecionar();
    // "&Exportar": the rows shown, to "<desktop>/Valida Query dd-MM-yyyy hhmmss".
    void Exportar();
    // The file name the export suggests (without extension).
    static QString NomeExportacao();
};
