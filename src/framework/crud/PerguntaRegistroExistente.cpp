/*
 * Asks what to do with a record that already exists and turns the buttons pressed into one of
 * three result names. Refusing the second question leaves the switch and ends as a cancel, as does
 * any other answer to the first.
 */
#include "framework/crud/PerguntaRegistroExistente.h"

#include "framework/forms/Mensagem.h"

QString PerguntarRegistroExistente()
{
    switch (MostrarMensagem(QStringLiteral("Registro já existente. O que deseja fazer?"), tmAlterarExcluirCancelar)) {
    case mrYes: return QStringLiteral("mrAlterar");
    case mrNo:
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmConfirmacao) == mrYes)
            return QStringLiteral("mrExcluir");
        break;
    default: break;
    }
    return QStringLiteral("mrCancelar");
}
