#pragma once
// The two loading reprint windows ("ReImprimir Mapa de Separação"): a loading found by the
// search (of invoiced loadings, or of mapped ones) shown read-only with its totals, an
// optional order, and the print through the separation-map dispatcher; a loading that passed
// the gatehouse is refused. The invoice reprint keeps a loading dataset of its own, the map
// reprint works on the shared one and prints once per opening.
#include "framework/forms/FormBase.h"
#include "logistics/maps/ReimpressaoMapa.h"

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class TDMVenCarregamento;

class TFormReImprimirCarregamento : public TFormBase {
    Q_OBJECT
public:
    // compartilhado: the dataset the window works on; nullptr gives it one of its own.
    TFormReImprimirCarregamento(TReimpressaoMapa tipo, TDMVenCarregamento *compartilhado, QWidget *pai);
    ~TFormReImprimirCarregamento() override;

    QToolButton *tbReimprimir = nullptr;
    QToolButton *tbBuscar = nullptr;
    QToolButton *tbSair = nullptr;
    QLabel *PanelCodigo = nullptr;
    QLineEdit *DBEditData = nullptr, *DBEditQtde = nullptr, *DBEditValor = nullptr, *DBEditPeso = nullptr, *DBEditStatus = nullptr,
              *DBEditVolume = nullptr;
    QLineEdit *EditPedido = nullptr;
    QLineEdit *EditPvDes = nullptr;
    QToolButton *bbPv = nullptr;

    TDMVenCarregamento &Carregamento() const { return m_dm; }
    void tbBuscarClick();
    // The refusal test, then the dispatcher; true when the dispatcher was called.
    bool tbReimprimirClick();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void acompanharCarregamento();
    TReimpressaoMapa m_tipo;
    std::unique_ptr<TDMVenCarregamento> m_proprio;
    TDMVenCarregamento &m_dm;
    bool m_impressoNestaAbertura = false;
};
