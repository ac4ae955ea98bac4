/*
 * Forwards the toolbar's commands to the party module, whose party row is the source handed to the
 * base controller.
 */
#include "registers/parties/party/ControleParceiro.h"

#include "registers/parties/party/DataModuleParceiro.h"

TControleParceiro::TControleParceiro(TDataModuleParceiro *modulo) : TControleCRUD(&modulo->DsPar), m_modulo(modulo) {}

void TControleParceiro::Incluir() { m_modulo->Incluir(); }
void TControleParceiro::Alterar() { m_modulo->Alterar(); }
void TControleParceiro::Gravar() { m_modulo->Gravar(); }
void TControleParceiro::Cancelar() { m_modulo->Cancelar(); }

void TControleParceiro::Fechar()
{
    // Comes before the closings because Cancelar can reopen the role row through aposRolar.
    m_modulo->Cancelar();
    m_modulo->QPapel.fechar();
    m_modulo->QPar.fechar();
}

void TControleParceiro::Abrir() { m_modulo->Abrir(0); }
bool TControleParceiro::PossuiRegistro() const { return m_modulo->PossuiRegistro(); }
