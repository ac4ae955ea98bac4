#!/usr/bin/env python3
"""Derives the golden files of the wide invoice forms 37, 31 and 40 from their line plans, by
hand-written rules independent of the program, on the fixture of NotaFiscalTextoTeste (the
invoice's carrier 39040, vehicle ABC1D23/GO, no driver). derivar-notas-22a30.py holds the
fixture, the column work and the paging of the frame. Run it from this folder."""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location('base', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'derivar-notas-22a30.py'))
base = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(base)
L, R, C, B, num, m = base.L, base.R, base.C, base.B, base.num, base.m
CLI, TRANSP = base.CLI, base.TRANSP
EMI, SAI, CARGA, REP, MENSAGEM = base.EMI, base.SAI, base.CARGA, base.REP, base.MENSAGEM
PESOB, PESOL, cli_cod, folha, vun, total_vendido = base.PESOB, base.PESOL, base.cli_cod, base.folha, base.vun, base.total_vendido
PLANO = base.PLANO


def entrada(n, c, d, v):
    return R(' |' + num('#0000', base.CPR(n.nfnum)) + f'-{c} BO {d} ' + num('#,##0.00', v), 30)


def folha2(n): return 'FOLHA:' + num('00', n.pagina) + '/' + num('00', n.total)


class Largo(base.Layout):
    folga = 1

    def notas(self, n): return [' '] + base.NOTAS


class Layout37(Largo):
    setup = '\x1bx\x00\x1b!\x01\x1b\x0f\x1b0\x1bCX'
    margem = 6
    linha_marca, linha_item, linha_nota = 63, 31, 31
    marca_itens = marca_notas = '*' * 136 + ' Continua'

    def cab(self, s, n):
        s.linha(L('', 77) + L('X', 17, False), 5)
        s.linha(L('', 99) + 'D   F', 7)
        s.linha(L('VENDA 37', 44) + ' ' + C(PLANO, 50) + ' ' + C('5102', 14), 12)
        s.linha(L(cli_cod('pardes'), 146), 16)
        s.linha(L(CLI['rua'] + ', ' + CLI['bai'], 146), 18)
        s.linha(L(CLI['mun'], 35) + ' ' + C(CLI['fone'], 26) + ' ' + C(CLI['uf'], 9) + ' ' + C(CLI['bai'], 21) + '  ' + C(CLI['cep'], 29) + '  '
                + R(EMI, 21), 21)
        s.linha(C(CLI['ie'], 49) + ' ' + C(CLI['cnpj'], 50), 23)
        s.linha(''.join(entrada(n, *p) for p in n.parcelas[:4]), 26)

    def item(self, n, it):
        return (L(num('#0000', int(it[0])), 7) + '  ' + L(it[2], 74) + ' ' + R('5102', 6) + ' ' + R('000', 5) + ' ' + C('UN', 6) + ' '
                + R(num('#000', it[4]), 6) + '  ' + R(vun(it), 9) + '  ' + R(num('#,##0.00', total_vendido(it)), 13) + '  ' + R(num('#00', 18), 5))

    def fim(self, s, n):
        s.linha(L('', 32) + str(n.nfnum), 86)
        s.linha(L('', 32) + L(CLI['cnpj'] + ' - ' + cli_cod('parfan'), 86), 87)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 28) + ' ' + R(m('nfvicms'), 20) + ' ' + R(m('nfbcicmssub'), 38) + ' ' + R(m('nfvicmssub'), 28) + ' ' + R(m('nfvp'), 30), 66)
        s.linha(R(m('nfvf'), 28) + ' ' + R(m('nfvs'), 20) + ' ' + R(m('nfvodesp'), 38) + ' ' + R(m('nfvipi'), 28) + ' ' + R(m('nfvc'), 30), 68)
        s.linha(L(TRANSP['pardes'], 52) + ' ' + R('1', 15) + R('', 18) + R('ABC1D23', 22) + ' ' + R('GO', 11) + ' ' + C(TRANSP['cnpj'], 28), 72)
        s.linha(L(TRANSP['rua'] + ' ' + TRANSP['bai'], 52) + ' ' + C(TRANSP['mun'], 55) + ' ' + C(TRANSP['uf'], 11) + ' ' + C(TRANSP['ie'], 28), 74)
        s.linha(C(num('#,##0.00', n.qt), 15) + ' ' + C('Diversas', 17) + ' ' + C('Diversas', 17) + ' ' + L('', 37) + ' ' + C(num('#,##0.00', PESOB), 29)
                + ' ' + C(num('#,##0.00', PESOL), 28), 76)
        partes = [folha2(n), 'Fant:' + CLI['parfan'], 'Car:' + num('#0000', CARGA), 'RCA:' + num('#0000', REP), 'MOT:0000', f'Ped.:{n.ultimo}',
                  'Ped.Cli.:PC-77', 'Contato: JOAO']
        s.linha(L(' '.join(partes), 149), 79)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (66, 68, 72, 74, 76):
            s.linha('*' * 146, linha)
        s.linha(L(folha(n.pagina, n.total), 55), 79)
        self.fim(s, n)


class Layout31(Largo):
    setup = '\x1bx\x00\x1b!\x01\x1b\x0f\x1b0\x1bCZ'
    linha_marca, linha_item, linha_nota = 0, 30, 31
    marca_itens = marca_notas = None   # no mark line: the continuation footer carries it

    def cab(self, s, n):
        s.linha(L('', 92) + L('XX', 20, False) + R(num('000000', n.nfnum), 33), 7)
        s.linha(L('', 15) + L('VENDA 31', 33) + L('5102', 6), 17)
        s.linha(L('', 15) + L(cli_cod('pardes'), 80) + L(CLI['cnpj'], 18) + R(EMI, 25), 20)
        s.linha(L('', 15) + L(CLI['rua'], 63) + L(CLI['bai'], 30) + L(CLI['cep'], 12) + R(SAI, 18), 23)
        s.linha(L('', 15) + L(CLI['mun'], 50) + L(CLI['fone'], 20) + L(CLI['uf'], 8) + L(CLI['ie'], 25), 25)
        s.linha(B(35) + B(4) + ''.join(entrada(n, *p) for p in n.parcelas[:4]), 26)

    def item(self, n, it):
        # the item total as stored
        return (L('', 16) + L(num('#000000', int(it[0])), 9) + L(it[2], 50) + R('5102', 5) + R('000', 6) + C('UN', 9) + R(num('#000', it[4]), 6)
                + R(vun(it), 14) + R(num('#,##0.00', it[5]), 20) + R(num('#00', 18), 5))

    def fim(self, s, n):
        s.linha(L('', 16) + L(folha2(n) + '  Fantasia:' + CLI['parfan'], 90), 77)
        s.linha(L('', 16) + L('Carregamento: ' + num('#000000', CARGA) + '  RCA: ' + num('#000000', REP) + '  Motorista: 000000  Pedido: '
                              + num('#000000', n.ultimo), 90), 0)
        s.linha(L('', 35) + L(CLI['cnpj'] + ' - ' + cli_cod('parfan'), 85) + R(num('000000', n.nfnum), 18), 89)
        s.linha(L('', 1), 91)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 37) + R(m('nfvicms'), 25) + R(m('nfbcicmssub'), 25) + R(m('nfvicmssub'), 25) + R(m('nfvp'), 25), 58)
        s.linha(R(m('nfvf'), 37) + R(m('nfvs'), 25) + R(m('nfvodesp'), 25) + R(m('nfvipi'), 25) + R(m('nfvc'), 25), 60)
        s.linha(L('', 16) + L(TRANSP['pardes'], 72) + R('1', 4) + R('ABC1D23', 10) + C('GO', 4) + R(TRANSP['cnpj'], 30), 64)
        s.linha(L('', 16) + L(TRANSP['rua'] + ' ' + TRANSP['bai'], 61) + L(TRANSP['mun'], 33) + C(TRANSP['uf'], 4) + R(TRANSP['ie'], 18), 67)
        s.linha(L('', 16) + C(num('#,##0.00', n.qt), 11) + C('Diversas', 23) + C('Diversas', 18) + R(num('#,##0.00', PESOB), 45)
                + R(num('#,##0.00', PESOL), 25), 69)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        s.linha(L('', 16) + '*' * 110 + ' Continua', 58)
        for linha in (60, 64, 67, 69):
            s.linha(L('', 16) + '*' * 120, linha)
        self.fim(s, n)


class Layout40(Largo):
    setup = '\x1bx\x00\x1b!\x01\x1b\x0f\x1b0\x1bCZ'
    linha_marca, linha_item, linha_nota = 63, 31, 31
    marca_itens = marca_notas = '*' * 136 + ' Continua'

    def cab(self, s, n):
        s.linha(L('', 93) + R('X', 3) + R(num('000000', n.nfnum), 53), 7)
        s.linha(L('VENDA 40', 28) + ' ' + C('5102', 11), 14)
        s.linha(L('', 18) + L(cli_cod('pardes'), 100) + '  ' + C(EMI, 30), 17)
        s.linha(L('', 9) + L(CLI['rua'], 109), 19)
        s.linha(L('', 8) + L(CLI['mun'], 26) + ' ' + C(CLI['fone'], 30) + ' ' + C(CLI['bai'], 40) + '  ' + C(CLI['uf'], 11), 21)
        s.linha(C(CLI['cnpj'], 45) + ' ' + C(CLI['ie'], 45) + ' ' + C(CLI['cep'], 26), 22)
        s.linha(B(4) + ''.join(entrada(n, *p) for p in n.parcelas[:4]), 25)

    def item(self, n, it):
        return (L(num('#0000', int(it[0])), 7) + '  ' + R(num('#000', it[4]), 6) + '   ' + C('UN', 8) + ' ' + L(it[2], 63) + ' ' + R('5102', 6) + ' '
                + R('000', 7) + ' ' + R(vun(it), 14) + '  ' + R(num('#,##0.00', total_vendido(it)), 17) + '  ' + R(num('#00', 18), 5))

    def fim(self, s, n):
        s.linha(str(n.nfnum), 85)
        s.linha(L('', 35) + L(CLI['cnpj'] + ' - ' + cli_cod('parfan'), 85), 89)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 23) + ' ' + R(m('nfvicms'), 22) + ' ' + R(m('nfbcicmssub'), 37) + ' ' + R(m('nfvicmssub'), 29) + ' ' + R(m('nfvp'), 33), 66)
        s.linha(R(m('nfvf'), 23) + ' ' + R(m('nfvs'), 22) + ' ' + R(m('nfvodesp'), 37) + ' ' + R(m('nfvipi'), 29) + ' ' + R(m('nfvc'), 33), 68)
        s.linha(L(TRANSP['pardes'], 54) + ' ' + R('1', 4) + R('', 17) + R('ABC1D23', 21) + ' ' + R('', 5) + ' ' + C('G', 5) + C('O', 5) + ' '
                + C(TRANSP['cnpj'], 36), 72)
        s.linha(L(TRANSP['rua'] + ' ' + TRANSP['bai'], 54) + ' ' + C(TRANSP['mun'], 42) + ' ' + R('', 5) + ' ' + C('G', 5) + C('O', 5) + ' '
                + C(TRANSP['ie'], 36), 74)
        s.linha(C(num('#,##0.00', n.qt), 11) + ' ' + C('Diversas', 23) + ' ' + C('Diversas', 18) + ' ' + L('', 20) + ' ' + C(num('#,##0.00', PESOB), 39)
                + ' ' + C(num('#,##0.00', PESOL), 36), 76)
        s.linha(L(folha2(n) + ' Fant:' + CLI['parfan'], 89), 79)
        s.linha(L('Car:' + num('#0000', CARGA) + ' RCA:' + num('#0000', REP) + f' MOT:0000 Ped.:{n.ultimo}', 89), 0)
        s.linha(L('Ped.Cli.:PC-77 Contato: JOAO', 89), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (66, 68, 72, 74, 76):
            s.linha('*' * 150, linha)
        s.linha(L(folha(n.pagina, n.total), 89), 79)
        self.fim(s, n)


LAYOUTS = {37: (Layout37(), 3701), 31: (Layout31(), 3101), 40: (Layout40(), 4001)}

if __name__ == '__main__':
    for codigo, (layout, nfnum) in LAYOUTS.items():
        base.gravar(f'nf-layout{codigo}-impressora.txt', layout.imprimir(True, nfnum))
        base.gravar(f'nf-layout{codigo}-arquivo.txt', layout.imprimir(False, nfnum))
        base.NOTAS[:] = base.MENSAGEM_LONGA
        base.gravar(f'nf-layout{codigo}-quebras.txt', layout.imprimir(True, nfnum + 50, base.ITENS_QUEBRA, base.PARCELAS, elqinf=3))
        base.NOTAS[:] = [MENSAGEM]
