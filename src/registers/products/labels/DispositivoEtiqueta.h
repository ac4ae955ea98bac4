#pragma once
// Where a label job's bytes go, from the layout's port (layetiq.leporta): a CUPS queue, sent
// raw as one job when the printer is released, or the simulated device "arquivo:<path>",
// which writes the bytes to that file as they are sent (a new file per job). Nothing else is
// accepted as a port.
#include <QByteArray>
#include <QString>
#include <memory>

class DispositivoEtiqueta {
public:
    virtual ~DispositivoEtiqueta() = default;
    virtual void Ativar() = 0;                          // opens the port; raises when it cannot
    virtual void Enviar(const QByteArray &dados) = 0;
    virtual void Desativar() = 0;                       // delivers what is pending and closes
};

// The prefix of the simulated device's ports.
inline const QString PrefixoDispositivoSimulado = QStringLiteral("arquivo:");

// The device of a port; a port that is neither a valid queue name nor the simulated device
// with an absolute path is refused with a message.
std::unique_ptr<DispositivoEtiqueta> CriarDispositivoEtiqueta(const QString &porta);
