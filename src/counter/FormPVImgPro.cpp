/*
 * A dialog filled edge to edge by one photo frame; the static entry builds it, loads the product's
 * picture and shows it modally.
 */
#include "counter/FormPVImgPro.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "registers/products/window/ImagemProduto.h"
#include "counter/ConsultasPVBalcao.h"

#include <QVBoxLayout>

TFormPVImgPro::TFormPVImgPro(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormPVImgPro"));
    setWindowTitle(QStringLiteral("Produto"));
    resize(557, 349);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    FrameImgPro = new TFrameImgPro(this);
    v->addWidget(FrameImgPro);
}

void TFormPVImgPro::ExibirImagem(int produto, QWidget *pai)
{
    TFormPVImgPro janela(pai);
    try {
        // Both the lookup of the file name and the loading run before exec, so an Excecao from
        // either ends in the warning.
        janela.FrameImgPro->CarregarImagem(ArquivoFotoProduto(produto));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    janela.exec();
}
