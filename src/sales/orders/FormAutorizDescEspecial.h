#pragma once
// "Autorização Especial de Pedido": the pending whole-order and item requests; the supervisor
// approves, or denies with a written opinion. The decision is the order library's.
#include "framework/forms/FormBase.h"

#include <QList>
#include <QSet>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class TFormAutorizDescEspecial : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAutorizDescEspecial(QWidget *pai = nullptr);

    // Reloads both lists and their tab captions.
    void tbSelecionarClick();
    // Decides the requests; a refusal is shown as a warning and changes nothing. True when recorded.
    bool AprovarRequisicoes(const QList<int> &codigos);
    bool NegarRequisicoes(const QList<int> &codigos, const QString &observacao);
    // The item requests marked in the first column of "Itens com Requisição", on the lines of
    // every order (a mark stays while the user moves between orders).
    QList<int> CodigosItensMarcados() const;
    // "Itens com Requisição" of an order of the item tab.
    void MostrarItensRequisicao(int pedido);
    // A click on the mark column's title: marks every line shown, or clears them when all are.
    void MarcarTodosItens();
    // "&Aprovar Selecionados" / "Negar Selecionados": after the question (and, to deny, the
    // written opinion) the marked requests are decided together; nothing marked is refused
    // with "Selecione pelo menos um Item". True when recorded.
    bool tbItemAprovarClick();
    bool tbItemNegarClick();
    // Request code of the current row of the order list (0 none).
    int RequisicaoPedidoAtual() const;

    // "Consulta": the report of requests through the report viewer; a refusal is shown as a
    // warning. True when the report was handed to the viewer.
    bool bbImprimirClick();

    QTabWidget *PageControlPrincipal = nullptr;
    QTabWidget *PageControlPedidos = nullptr;
    QDateEdit *DateDe = nullptr;
    QDateEdit *DateAte = nullptr;
    QLineEdit *EditEmp = nullptr;
    QLineEdit *EditAV = nullptr;
    QLineEdit *EditRCA = nullptr;
    QLineEdit *EditSup = nullptr;
    QLineEdit *EditGrupoCli = nullptr;
    QLineEdit *EditLoc = nullptr;
    QComboBox *ComboFormato = nullptr;
    QPushButton *bbImprimir = nullptr;
    QTableWidget *GradePedidos = nullptr;
    QTableWidget *GradeItens = nullptr;        // orders with pending item requests
    QTableWidget *GradeItensReq = nullptr;     // "Itens com Requisição" of the current one
    QPushButton *tbSelecionar = nullptr;
    QPushButton *tbPedAprovar = nullptr;
    QPushButton *tbPedNegar = nullptr;
    QTableWidget *GradePedidoItens = nullptr;
    QPlainTextEdit *MemoAcao = nullptr;
    QPushButton *tbItemAprovar = nullptr;
    QPushButton *tbItemNegar = nullptr;

private:
    bool Decidir(const QList<int> &codigos, bool negar, const QString &observacao);
    void tbPedNegarClick();
    QWidget *CriarConsulta();
    void MostrarRequisicaoPedido(int linha);
    QList<QLineEdit *> m_detalhePedido;
    QList<QLineEdit *> m_detalheItens;
    QSet<int> m_marcados;
    bool m_preenchendoItens = false;

public:
    const QList<QLineEdit *> &DetalhePedido() const { return m_detalhePedido; }
};
