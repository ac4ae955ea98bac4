#pragma once
// "Cotação de Preço" (CONSULTA DE PREÇOS): the price of every sellable packaging of a book's
// products with the eight plan columns, filtered by supplier, classification, brand, family,
// product and stock; exported to a file. Read-only.
#include "framework/forms/FormBase.h"
#include "framework/db/Consulta.h"
#include "pricing/queries/GradePreco.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TCriadorLookUpDepartamentalizacao;
struct TFiltroConsultaPreco;

class TFormConsultaPreco : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPreco(QWidget *pai = nullptr);
    ~TFormConsultaPreco() override;

    TFiltroConsultaPreco Filtro() const;
    // "Selecionar": the statement rebuilt from the filters and opened; the column titles
    // from the first row.
    void bbSelClick();
    // "Exportar": the export dialog with "Consulta de Preço " and the server's time.
    void tbExportarClick();
    TConsulta *consulta() const { return m_consulta.get(); }

    QLabel *PanelTitulo = nullptr;
    TLinhaCodigoPreco EditLP, EditFornCod, EditMarca, EditFam, EditProCod;
    QLineEdit *EditDepCod = nullptr, *EditSecCod = nullptr, *EditCatCod = nullptr, *EditSCatCod = nullptr;
    QLineEdit *EditEmbDes = nullptr;
    QComboBox *cbEstoque = nullptr;
    QCheckBox *cbDispVen = nullptr;
    QToolButton *bbSel = nullptr, *tbExportar = nullptr, *tbSair = nullptr;
    QTableWidget *DBGridPrecos = nullptr;
    TCriadorLookUpDepartamentalizacao *Departamentalizacao = nullptr;

private:
    std::unique_ptr<TConsulta> m_consulta;
};
