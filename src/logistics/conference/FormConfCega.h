#pragma once
// "Análise de Conferência Cega": a live conference of the company opened by "&Buscar", each
// product's count beside what its orders serve (red when the count differs from what was
// loaded), the counts spread over the items, the loaded quantities corrected by hand, the
// volumes of the orders, and "Liberar" after the user's password: the release written whole,
// or nothing and the message.
#include "framework/forms/FormBase.h"
#include "logistics/conference/AnaliseConfCega.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

class TFormConfCega : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConfCega(QWidget *pai = nullptr);
    ~TFormConfCega() override;

    static QString TituloPainel() { return QStringLiteral("ANÁLISE DE CONFERÊNCIA CEGA [v15.04.09.02]"); }

    bool PorCarregamento() const { return m_porCarregamento; }

    // "&Buscar": the search dialog over the live conferences of the company.
    void tbBuscarClick();
    // Opens a live conference of the company, spreads its counts and enters the edit mode.
    bool AbrirConferencia(int cccod);
    // True when released.
    bool tbLiberarClick();
    // Whether the comparison row is drawn red.
    bool ProdutoDiferente(int linha) const;

    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditData = nullptr;
    QLineEdit *EditStatus = nullptr;
    QLineEdit *EditFunDes = nullptr;
    QGroupBox *GroupCarregamento = nullptr;
    QGroupBox *GroupPedido = nullptr;
    QLineEdit *EditCodigo = nullptr;       // the loading's or the order's code
    QLineEdit *EditCabecalho = nullptr;    // the header values as one line
    QLineEdit *EditPvVol = nullptr;
    QTabWidget *PageControl = nullptr;
    QTableWidget *DBGridProdutos = nullptr;
    QTableWidget *DBGridItens = nullptr;
    QTableWidget *DBGridVolumes = nullptr;
    QToolButton *tbBuscar = nullptr;
    QToolButton *tbLiberar = nullptr;

private:
    void AjustarModo(bool editando);
    void ExibirCabecalho();
    void mostrarProdutos();
    void mostrarItens();
    void mostrarVolumes();
    void itemAlterado(QTableWidgetItem *celula);
    void volumeAlterado(QTableWidgetItem *celula);
    bool ValidarVolumes();

    bool m_porCarregamento = false;
    bool m_preenchendo = false;
    std::unique_ptr<TAnaliseConfCega> m_analise;
};
