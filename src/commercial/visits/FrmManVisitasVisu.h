#pragma once
// "Visita": one visit with its header and text, the thread of supervisor comments and seller
// answers, the customer's read-only file and the order taken at the visit. Mode "G"
// (supervisor) may alter the visit's date, type, attendance and nature, delete the visit (its
// comments with it) and write comments; mode "V" (seller, any other letter) answers a comment not
// answered yet. Every save is one transaction; a failed one is shown and changes nothing.
#include "framework/session/DireitosMenu.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <memory>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;
class TExtratoApoio;

class TFrmManVisitasVisu : public QDialog {
    Q_OBJECT
public:
    TFrmManVisitasVisu(const TDireitosMenu &direitos, QWidget *pai = nullptr);
    ~TFrmManVisitasVisu() override;

    QString Modo = QStringLiteral("V");
    // Loads the visit (the opener sets the code and the mode first).
    void AbrirVisita(int visita);
    int Visita() const { return m_visita; }

    // The visit's toolbar.
    void tbAlterarClick();
    bool tbGravarClick();
    bool tbExcluirClick();
    void CancelarAlteracao();
    bool EmAlteracao() const { return m_alterando; }

    // Comments: "Incluir" (mode "G") or "Responder", "Gravar", "Excluir", cancel.
    void sbIncluirComentarioClick();
    bool sbGravarClick();
    bool sbExcluirComentarioClick();
    void CancelarComentario();
    void IrParaComentario(int indice);
    int QuantidadeComentarios() const { return int(m_comentarios.size()); }
    int ComentarioAtual() const { return m_atual; }

    QTabWidget *PageControl = nullptr;
    QLineEdit *EditCodigo = nullptr, *EditVendLancou = nullptr, *EditRealizacao = nullptr, *EditVendRealizou = nullptr, *EditLancamento = nullptr;
    QDateTimeEdit *EditAgendamento = nullptr;
    QComboBox *ComboTipo = nullptr, *ComboAtend = nullptr, *ComboNat = nullptr;
    QPlainTextEdit *MemoTexto = nullptr;
    QWidget *ToolBarVisita = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr;
    QPlainTextEdit *MemoComentario = nullptr, *MemoResposta = nullptr;
    QLabel *LabelDeComentario = nullptr, *LabelDataComentario = nullptr, *LabelDeResposta = nullptr, *LabelDataResposta = nullptr;
    QPushButton *sbIncluirComentario = nullptr, *sbExcluirComentario = nullptr, *sbGravar = nullptr;
    QTabWidget *PageControlCli = nullptr;
    QTableWidget *DBGridVisitasCli = nullptr;
    QPlainTextEdit *MemoVisitaCli = nullptr;
    QLabel *LabelPeso = nullptr;

    static constexpr int TopicoAjuda = 54;   // F1: the program's help

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    struct Comentario {
        int id = 0, autor = 0, respondente = 0;
        QString lido, comentario, resposta;
        QDateTime data, dataResposta;
    };
    enum class EdicaoComentario { Nenhuma, Inclusao, Resposta };
    void montarVisita(QWidget *pagina);
    void montarCliente(QWidget *pagina);
    void montarPedido(QWidget *pagina);
    void carregarCliente(int cliente);
    void carregarPedido(int pedido);
    void carregarComentarios();
    void mostrarComentario();
    void estadoControles();
    QLineEdit *campo(const QString &nome);

    TDireitosMenu m_direitos;
    int m_visita = 0;
    int m_cliente = 0;
    bool m_alterando = false;
    EdicaoComentario m_edicao = EdicaoComentario::Nenhuma;
    QList<Comentario> m_comentarios;
    int m_atual = -1;
    std::unique_ptr<TExtratoApoio> m_extrato;
    QList<QLineEdit *> m_campos;
    QTableWidget *m_itensPedido = nullptr, *m_referencias = nullptr, *m_bancarias = nullptr;
    QPlainTextEdit *m_obsPedido = nullptr, *m_cobPedido = nullptr, *m_refEnt = nullptr, *m_refCob = nullptr, *m_bloqObs = nullptr, *m_cliObs = nullptr;
    QComboBox *m_beneficio = nullptr;
};

// Opens the view modally on the visit in the mode ("G" supervisor, "V" seller); the rights are
// the opener's window's (the visit management's when opened from the main window).
void AbrirVisualizacaoVisita(QWidget *abridora, int visita, const QString &modo);
