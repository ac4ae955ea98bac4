#pragma once
// "Busca": the freight-bill window's search. Filters (carrier or any party, bill number,
// invoice number, value, company, period by launch or emission date or any date), the list
// of the window's kind of bills, and a search typed into the list by its current column.
// Enter or a double click chooses the row's bill.
#include "purchasing/orders/frete/ConsultaConhecimentoFrete.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormCTEBusca : public QDialog {
    Q_OBJECT
public:
    // modo: the freight-bill window's (0 entry, 1 exit)
    explicit TFormCTEBusca(int modo, QWidget *pai = nullptr);

    QLineEdit *EditParceiro, *EditParceiroDes, *EditParceiroFan, *EditCTe, *EditNFe, *EditValor, *EditEmpresa, *EditEmpresaDes, *EditEmpresaFan;
    QPushButton *BtnParceiro, *BtnEmpresa, *BtnSelecionar;
    QDateEdit *DataIni, *DataFim;
    QCheckBox *CheckQualquerData;
    QComboBox *ComboTipoData;
    QTableWidget *Grid;
    QLabel *PainelColuna, *PainelTexto;

    void Selecionar();
    // the chosen bill (0: none)
    int Escolhido() const { return m_escolhido; }
    // chooses the list's row (Enter, double click)
    void Escolher(int linha);
    TFiltroBuscaCTE Filtro() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void preencher();
    void teclarGrade(const QString &texto);
    QString m_tipo;
    int m_escolhido = 0;
    QString m_colunaBusca, m_textoBusca;
};
