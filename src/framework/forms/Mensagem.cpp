#include "framework/forms/Mensagem.h"

#include "framework/forms/FormMens.h"

#include <memory>

int MostrarMensagem(const QString &texto, int tipo)
{
    // the dialog and its global live for this call only, whatever happens meanwhile
    auto dialogo = std::make_unique<TFormMens>();
    FormMens = dialogo.get();
    struct Liberar {
        ~Liberar() { FormMens = nullptr; }
    } liberar;
    dialogo->DefinirTexto(texto);
    dialogo->AplicarTipo(tipo);
    return dialogo->exec();
}
