#pragma once
// The page "Relação" of the supplier register: suppliers selected by type and situation in
// code or name order, counted, printed (summary or detailed layout, through the print
// preview) and exported. It works on its own query and never touches the current supplier.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "registers/parties/suppliers/ImpressaoRelacaoFornecedores.h"
#include "registers/parties/suppliers/RelacaoFornecedores.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

class TPaginaRelacaoForn : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaRelacaoForn(QWidget *pai = nullptr);

    TDataSet QRelFor;
    TFonteDados DsRelFor;

    QLineEdit *EditTipo = nullptr;
    QLineEdit *EditTipoDes = nullptr;
    QToolButton *bbTipo = nullptr;
    QComboBox *ComboOrdenar = nullptr;    // "Código", "Descrição"
    QComboBox *ComboSituacao = nullptr;   // "Ativo", "Inativo", "Todos"
    QComboBox *ComboModelo = nullptr;     // "Sintético", "Analítico"
    QPushButton *bbSelecionar = nullptr;
    QPushButton *bbImprimir = nullptr;
    QPushButton *bbExportar = nullptr;
    QTableView *DBGridRelFor = nullptr;
    QLabel *PanelQuantidade = nullptr;

    TFiltroRelacaoFornecedores filtro() const;
    void Selecionar();
    // "Não há nada a ser impresso." without rows; otherwise the print preview.
    void Imprimir();
    void Exportar();
    TCabecalhoRelacao cabecalho() const;

    // How the preview is shown (tests draw to a file instead).
    static inline std::function<void(QWidget *, const TDataSet &, const TCabecalhoRelacao &)> Visualizar = VisualizarRelacaoFornecedores;
};
