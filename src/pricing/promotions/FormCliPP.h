#pragma once
// "Manutenção dos Planos de Pagamentos do Cliente": the customer's special payment plans
// (clipp). "Alterar" opens the edit area; each line (Enter in "Qtde. Dias Prorr.") goes into
// the customer's rows kept in the window; "&Gravar" writes them all in one short
// transaction. The page "Clientes / PP Especiais" lists the customers that have such plans
// and prints them.
#include "framework/crud/FormBaseCRUD.h"
#include "pricing/promotions/PlanosEspeciaisCliente.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
class QPushButton;

class TFormCliPP : public TFormBaseCRUD {
    Q_OBJECT
public:
    static constexpr int TopicoAjudaCliPP = 88;
    explicit TFormCliPP(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return TopicoAjudaCliPP; }

    QToolBar *ToolBar1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditAux = nullptr;      // hidden: the customer's code
    QLineEdit *EditCliDes = nullptr;
    QGroupBox *GroupColunas = nullptr; // "Colunas Especiais"
    QLineEdit *Edit1 = nullptr, *EditPPDes = nullptr;
    QToolButton *bbPP = nullptr;
    QLineEdit *Edit2 = nullptr, *EditCLPDes = nullptr, *EditQtdeDias = nullptr;
    QToolButton *bbCLP = nullptr;
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit8 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr;
    QTableWidget *DBGridCol = nullptr;
    // listing
    QLineEdit *EditVen2 = nullptr, *EditLocCod = nullptr, *EditRotaCod = nullptr, *EditTcCod = nullptr, *EditRaCod = nullptr, *EditRelAv = nullptr;
    QPushButton *bbSelecionar = nullptr, *bbImprCob = nullptr;
    QTableWidget *GridClientes = nullptr, *GridPPEspeciais = nullptr;

    int Cliente() const { return m_cliente; }
    const QList<TPlanoEspecial> &Planos() const { return m_planos; }
    bool ExisteRegistro() const override { return m_cliente > 0; }

    void AbrirCliente(int cliente, const QString &nome);
    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    // Leaving the plan code: its column and, for a plan the customer has, the existing-row question.
    void SairPlano();
    void SairCondicao();
    // Enter in "Qtde. Dias Prorr.": the line into the customer's rows.
    bool GravarLinha();
    void bbSelecionarClick();
    void bbImprCobClick();
    bool gravar();
    void descartar();

protected:
    std::unique_ptr<TControleCRUD> CriarControle() override;
    void AoMudarEstado(TEstadoTela estado) override;
    void FormCreate(QObject *sender) override;

private:
    void mostrarPlanos();
    void limparArea();
    void carregarColuna(int coluna);
    void mostrarPlanosCliente(int linha);
    int m_cliente = 0;
    QString m_planoEntrada;
    QList<TPlanoEspecial> m_planos;
};

// The printed list of the customers with special plans (CliXCliPP.RAV).
void RegistrarRelatorioCliPP();
