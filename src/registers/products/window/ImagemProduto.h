#pragma once
// The product picture: a frame that shows a JPEG stretched to its size, the dialog that
// chooses one (TFormSelecionarImagem) and the dialog that only shows one (TFormExibirImagem).
// The retail register and the counter's picture window use them as the product window does.
#include <QDialog>
#include <QWidget>

class QLabel;

class TFrameImgPro : public QWidget {
    Q_OBJECT
public:
    explicit TFrameImgPro(QWidget *pai = nullptr);
    // An empty path clears the picture; a missing file raises.
    void CarregarImagem(const QString &caminho);
    bool temImagem() const;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void desenhar();
    QLabel *m_imagem;
    QPixmap *m_pixmap = nullptr;
};

class TFormSelecionarImagem : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelecionarImagem(QWidget *pai = nullptr);
    void DefinirImagem(const QString &caminho);
    QString caminho() const { return m_caminho; }
    bool confirmado() const { return m_ok; }

private:
    void atualizarBotoes();
    TFrameImgPro *m_frame;
    QString m_caminho;
    bool m_ok = false;
    QWidget *m_salvar, *m_limpar;
};

class TFormExibirImagem : public QDialog {
    Q_OBJECT
public:
    explicit TFormExibirImagem(QWidget *pai = nullptr);
    void DefinirImagem(const QString &caminho);

private:
    TFrameImgPro *m_frame;
};

// "JPEG Image File (*.jpg)" and "(*.jpeg)": the open-picture filter.
QString FiltroImagemJPEG();
