#pragma once
// "Exportar" of the product administration: the folder the grid's file goes to ("Local do
// Arquivo", the desktop at first), then the export dialog of the listings.
#include <QDialog>

class QLineEdit;
class QPushButton;
class TFonteExportacao;

class TFormAdmProdutoExporta : public QDialog {
    Q_OBJECT
public:
    TFormAdmProdutoExporta(TFonteExportacao &fonte, QWidget *pai = nullptr);

    QLineEdit *EditLocal = nullptr;
    QPushButton *bbLocal = nullptr, *bbExportar = nullptr, *bbSair = nullptr;

    // The file's base name in the chosen folder: "Adm_Produtos_" and the server's date and time.
    QString nomeBase() const;
    // "&Exportar": a blank folder does nothing; otherwise the export dialog of the grid.
    void exportar();

private:
    TFonteExportacao &m_fonte;
};
