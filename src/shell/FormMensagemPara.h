#pragma once
// "Destinatários": picks the recipients of an internal message among the active
// supervisors, representatives and users. Modal; made anew for every choice.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>

class QListWidget;
class QPushButton;
class QTableView;
class TDataSet;
class TFonteDados;

class TFormMensagemPara : public QDialog {
    Q_OBJECT
public:
    explicit TFormMensagemPara(QWidget *pai = nullptr);
    ~TFormMensagemPara() override;

    QListWidget *CheckListBox1 = nullptr;     // "Supervisor", "Vendedor", "Outros"
    QPushButton *BotaoSelecionar = nullptr;   // "&Selecionar"
    QPushButton *BotaoIncluir = nullptr;      // "&Incluir"
    QTableView *GradeDestinatarios = nullptr;
    TDataSet &QueryDestinatarios() { return *m_query; }

    // Lists the candidates of the ticked kinds (none ticked: every kind).
    void Selecionar();
    // Toggles the mark of the current candidate between "X" and blank.
    void MarcarAtual();
    // Toggles the mark column's title between "X" and blank and gives every candidate that mark.
    void MarcarTodos();
    // Takes the marked candidates and closes the dialog (accepted).
    void Incluir();

    // The recipients taken, in the grid's order.
    QStringList nomes() const { return m_nomes; }
    QList<int> codigos() const { return m_codigos; }
    // The mark column's title: "X" or empty.
    QString marcaTitulo() const { return m_marcaTitulo; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void definirMarca(const QString &marca);
    std::unique_ptr<TDataSet> m_query;
    TFonteDados *m_fonte = nullptr;
    QString m_marcaTitulo;
    QStringList m_nomes;
    QList<int> m_codigos;
};
