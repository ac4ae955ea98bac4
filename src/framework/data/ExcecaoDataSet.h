#pragma once
// A save refused because of one field: the save handler focuses the field's control and
// shows the message as a warning. It is a dataset error, so handlers that already know the
// dataset's own field errors treat both alike.
#include "framework/data/ErroDataSet.h"

class TExcecaoDataSet : public ErroDataSet {
public:
    // With focar, the field's control gets the focus at once.
    TExcecaoDataSet(QString mensagem, TCampo *campo, bool focar = true);
    QString nomeClasse() const override { return QStringLiteral("TExcecaoDataSet"); }
};
