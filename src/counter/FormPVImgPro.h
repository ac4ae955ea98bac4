#pragma once
// "Produto": the photo of a product, opened by F11 of the order windows (the counter installs
// it behind ExibirImagemProduto at start-up).
#include <QDialog>

class TFrameImgPro;

class TFormPVImgPro : public QDialog {
    Q_OBJECT
public:
    explicit TFormPVImgPro(QWidget *pai = nullptr);
    // Shows the product's photo modally; an unknown product, no file name or a missing file is
    // shown as a warning and nothing opens.
    static void ExibirImagem(int produto, QWidget *pai);

    TFrameImgPro *FrameImgPro = nullptr;
};
