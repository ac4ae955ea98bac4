#pragma once
// "Copiar Precificação": the source price book ("Livro  Base") and the target books ("Copiar
// para - Livros Alvo") of a copy of prices; the caller copies on its own selection.
#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormPrecoCopiaLivro : public QDialog {
    Q_OBJECT
public:
    static constexpr int TopicoAjuda = 108;
    explicit TFormPrecoCopiaLivro(QWidget *pai = nullptr);

    QLabel *lbQtdeProd = nullptr;
    QLineEdit *EditLPCod = nullptr, *EditLPDes = nullptr;
    QToolButton *bbLP = nullptr;
    QTableWidget *DBGridLP = nullptr;
    QPushButton *bbCopiar = nullptr;

    bool Confirmado = false;
    int LivroOrigem = 0;
    QList<int> LivrosAlvo;
    // "(0,5,7)": the marked targets in ascending code order, after a leading 0
    QString ListaAlvos() const;

    void bbCopiarClick();
    void abrirAlvos();
    void alternarMarca(int linha);
    void cliqueTitulo(int coluna);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // the caption gains the user and the company; the source book takes the focus
    void showEvent(QShowEvent *e) override;

private:
    bool m_todosMarcados = false;
};
