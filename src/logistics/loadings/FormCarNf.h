#pragma once
// "Montagem de Carregamento" from issued invoices: the loading (vehicle, carrier, driver, date),
// its invoices marked in a list beside the company's free ones, "Outras Notas" to bring more,
// and the save through TGravacaoCarregamentoNotas. "&Mapa" prints the separation map of the
// loading without marking it, "&Romaneio" opens the delivery manifest, "Faturar Carregamento"
// the loading invoicing.
#include "framework/forms/FormBase.h"
#include "logistics/loadings/CarregamentoNotas.h"

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormCarNf : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCarNf(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 92; }

    enum class Estado { Navegando, Inserindo, Editando };
    Estado estado() const { return m_estado; }
    int carregamento() const { return m_carcod; }

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    // the search dialog of the company's invoiced loadings
    void tbBuscarClick();
    // Esc while inserting or editing: the question, then the loading as it was.
    void Desistir();
    // the loading typed in the code box (Enter)
    void AbrirDigitado();
    void tbImprimirClick();
    void tbImprRomClick();
    void tbFaturarCarregamentoClick();
    void bbSelAbClick();
    // Shows the loading when the window may find it; false otherwise.
    bool AbrirCarregamento(int carcod);
    void SelecionarNotas();
    void AlternarMarca(int linha);
    void MarcarTodos();
    // Rows added by the search dialog (those already listed are skipped), marked.
    void IncluirNotas(const QList<TNotaCarregamento> &notas);
    const QList<TNotaCarregamento> &notas() const { return m_notas; }

    QLineEdit *EditCarregamento = nullptr, *EditVeiculo = nullptr, *EditTransportadora = nullptr, *EditMotorista = nullptr;
    QLineEdit *EditUF = nullptr, *EditMunCod = nullptr;
    QLabel *LabelVeiculo = nullptr, *LabelTransportadora = nullptr, *LabelMotorista = nullptr, *LabelMunicipio = nullptr;
    QLabel *LabelNumero = nullptr, *LabelStatus = nullptr, *LabelTotais = nullptr;
    QDateTimeEdit *DtIDataCar = nullptr;
    QTableWidget *GradeNotas = nullptr;
    QPushButton *bbSelNF = nullptr, *bbSelAb = nullptr;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void atualizarBotoes();
    void preencherGrade();
    void mostrarTotais();
    void descrever(QLineEdit *codigo, QLabel *descricao, const QString &sql);
    Estado m_estado = Estado::Navegando;
    int m_carcod = 0;
    QList<TNotaCarregamento> m_notas;
};
