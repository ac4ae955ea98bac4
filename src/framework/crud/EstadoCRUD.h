#pragma once
// The screen state of a register window and the component that tells the window's own code
// about state and record changes (the window fires its events).
#include <QObject>
#include <functional>

class TDataSet;

// Consulting, inserting, altering (in this order).
enum TEstadoTela { tetConsulta = 0, tetInsercao = 1, tetAlteracao = 2 };

class TEstadoCRUD : public QObject {
public:
    explicit TEstadoCRUD(QObject *pai = nullptr) : QObject(pai) { setObjectName(QStringLiteral("EstadoCRUD1")); }

    // After every state change, with the new state.
    std::function<void(TEstadoTela)> aoMudarDeEstado;
    // Whenever the window's dataset moves to another record, with the dataset.
    std::function<void(TDataSet &)> aoMudarDeRegistro;
};
