#pragma once
// Window tests of the cash module: the search started by a click on a column title.
#include "framework/data/DataSet.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "support/RespondedorDialogos.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QTableView>
#include <gtest/gtest.h>

// A click on the title of the column of a field of the grid: the search box (its title and
// question) answered with the text; true when the row of the document became current.
inline bool BuscarPeloTitulo(QTableView *grade, TDataSet &ds, const QString &campo, const QString &texto, const QString &tituloBusca,
                             const QString &naoEncontrado)
{
    int coluna = -1;
    const auto colunas = ModeloDaGrade(grade)->colunas();
    for (int c = 0; c < colunas.size(); ++c)
        if (colunas[c].campo == campo) coluna = c;
    if (coluna < 0) return false;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responderCom([texto](QWidget *d) {
        auto *id = qobject_cast<QInputDialog *>(d);
        if (!id) return;
        id->setTextValue(texto);
        id->accept();
    });
    r.responder(QStringLiteral("OK"));   // the "not found" message, when it comes
    ds.primeiro();
    emit grade->horizontalHeader()->sectionClicked(coluna);
    const bool achou = r.pendentes() == 1;   // the message's answer left unused
    EXPECT_EQ(r.titulos().value(0), tituloBusca);
    EXPECT_TRUE(r.textos().value(0).contains(QStringLiteral("Informe (o/a) "))) << r.textos().value(0).toStdString();
    if (!achou) {
        EXPECT_TRUE(r.ultimoTexto().endsWith(naoEncontrado)) << r.ultimoTexto().toStdString();
    }
    r.limpar();
    return achou && ds.campo(campo).texto() == texto;
}
