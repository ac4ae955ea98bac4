#pragma once
// The progress bar of an XML import in an entry window: the import's steps set its range and
// move it, the screen repainting between steps (input still waits for the end).
#include <QApplication>
#include <QProgressBar>

template <class TImportacao>
void LigarProgressoImportacao(QProgressBar *barra, TImportacao &importacao)
{
    importacao.IniciarProgresso = [barra](int passos) {
        barra->setRange(0, passos);
        barra->setValue(0);
        barra->setVisible(true);
    };
    importacao.AvancarProgresso = [barra] {
        barra->setValue(barra->value() + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}
